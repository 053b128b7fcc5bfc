/*
 * Keeps listeners in a tree with one level per name of a path, and walks it from the outermost
 * name inwards on a notify. A listener that leaves is first just marked inactive; its entry stays
 * until a later add prunes the top-level branch that holds it. Levels and entries are shared
 * pointers, so a delivery under way keeps what it is walking even when a listener changes the tree
 * or destroys the hub.
 */
#include "zmlibrary/core/ZMNotification.h"

#include "base/Text.h"
#include "engine/Engine.h"
#include "zmlibrary/core/util/SafeCall.h"

#include <map>

namespace mw::zm {

struct ZMNotification::Entry : Subscription::Link {
    Receiver receiver;
    Protection protection = Protection::Guarded;
};

struct ZMNotification::Level {
    std::map<std::string, std::shared_ptr<Level>, std::less<>> children;
    /// The newest last.
    std::vector<std::shared_ptr<Entry>> entries;

    /// Drops the listeners that have left and the levels that hold nothing any more.
    void prune(std::vector<std::shared_ptr<Entry>>& ended) {
        // Moving out leaves a null pointer behind, which the erase below collects.
        for (auto& entry : entries)
            if (!entry->active)
                ended.push_back(std::move(entry));
        std::erase(entries, nullptr);
        // Children are pruned before they are judged, so a dead branch goes in one pass: once C is
        // empty it leaves B, and B can then leave A.
        std::erase_if(children, [&](const auto& child) {
            child.second->prune(ended);
            return child.second->entries.empty() && child.second->children.empty();
        });
    }

    // Deliver tests the flag before each call, so this also silences entries that a running
    // delivery has already copied.
    void deactivate() {
        for (const auto& entry : entries)
            entry->active = false;
        for (const auto& [name, child] : children)
            child->deactivate();
    }
};

// Numbers arrive as text, so {"Vase", 1} and {"Vase", "1"} are the same path.
SignalPath::SignalPath(std::initializer_list<Name> names) {
    for (const Name& name : names)
        names_.push_back(name.text);
}

ZMNotification::ZMNotification(Engine& engine) : engine_(engine), root_(std::make_shared<Level>()) {}

ZMNotification::~ZMNotification() {
    root_->deactivate();
}

void ZMNotification::deregisterAll(std::string_view name) {
    // The branch is out of the tree before its entries are released, so captured objects that call
    // back here as they die find it gone.
    if (const auto found = root_->children.find(name); found != root_->children.end())
        root_->children.extract(found).mapped()->deactivate();
}

// The payload type must match exactly: an int sent to a listener for double ends here.
void ZMNotification::failOnPayload(const SignalPath& path) {
    throw Error("ZMNotification :: notify :: Error :: a listener of " + text::join(path.names(), ".") +
                " expects another type of payload.");
}

Subscription ZMNotification::add(const SignalPath& path, Receiver receiver, Protection protection) {
    // What the old listeners captured may call back here as it is destroyed, so they go last.
    std::vector<std::shared_ptr<Entry>> ended;
    Level* level = root_.get();
    for (const std::string& name : path.names()) {
        // A new name gets an empty slot to fill. Pruning happens at the first name, before the
        // descent, so it can't remove a level that the raw pointer already stands on.
        std::shared_ptr<Level>& child = level->children[name];
        if (!child)
            child = std::make_shared<Level>();
        else if (level == root_.get())
            child->prune(ended);
        level = child.get();
    }
    // The empty braces initialise the Link base.
    return Subscription(
        level->entries.emplace_back(std::make_shared<Entry>(Entry{{}, std::move(receiver), protection})));
}

ZMNotification::Results ZMNotification::deliver(const Notification& notification) {
    Results results;
    Engine& engine = engine_; // A listener may destroy the centre.
    std::shared_ptr<Level> level = root_;
    for (const std::string& name : notification.path.names()) {
        const auto child = level->children.find(name);
        if (child == level->children.end())
            break;
        // Takes its own reference first, because the child pointer lives in the level that this
        // assignment may release.
        level = std::shared_ptr(child->second);

        // Walks a reversed copy. A listener added to this level during the calls waits for the
        // next notify, while one added further in is still reached by this one.
        for (const auto& entry : std::vector(level->entries.rbegin(), level->entries.rend())) {
            if (!entry->active)
                continue;
            const auto call = [&] {
                if (std::any result = entry->receiver(notification); result.has_value())
                    results.push_back(std::move(result));
            };
            // Without the guard an exception leaves deliver at once, and the results gathered so
            // far are lost.
            if (entry->protection == Protection::Guarded)
                safeCall(engine.events(), call);
            else
                call();
        }
    }
    return results;
}

} // namespace mw::zm
