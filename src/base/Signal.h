/// Listener lists that tolerate every change while they are being called.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace mw {

/// Keeps a listener, timer or request alive, and ends it when reset, overwritten or destroyed.
/// It may outlive what it subscribes to.
class [[nodiscard]] Subscription {
public:
    /// The subscribed side's record. Its owner skips it, and in time drops it, once it is not `active`.
    struct Link {
        bool active = true;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Link> link) : link_(std::move(link)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            link_ = std::move(other.link_);
        }
        return *this;
    }
    ~Subscription() { reset(); }

    void reset() {
        if (const auto link = std::exchange(link_, {}).lock())
            link->active = false;
    }

    /// Leaves the listener in place for as long as its source lives. Meant for listening to something that
    /// the listener owns, such as a child node.
    void detach() { link_.reset(); }

    [[nodiscard]] bool active() const {
        const auto link = link_.lock();
        return link && link->active;
    }

    [[nodiscard]] bool keeps(const Link& link) const { return link.active && link_.lock().get() == &link; }

private:
    std::weak_ptr<Link> link_;
};

/// Erases the entries that have ended. What their callbacks captured may reach back into the list as it is
/// destroyed, so they are let go only when the list is in order again.
template <class Entry, class HasEnded>
void dropEnded(std::vector<std::shared_ptr<Entry>>& entries, HasEnded hasEnded) {
    std::vector<std::shared_ptr<Entry>> ended;
    for (auto& entry : entries)
        if (hasEnded(*entry))
            ended.push_back(std::move(entry));
    if (!ended.empty())
        std::erase(entries, nullptr);
}

/// Listeners in the order they connected. One that connects during a call waits for the next; one that
/// leaves during a call is not called any more. A listener may even destroy the list.
template <class Signature>
class Listeners {
public:
    using Listener = std::function<Signature>;

    Listeners() = default;
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;
    ~Listeners() { clear(); }

    Subscription connect(Listener listener) {
        prune();
        return Subscription(entries_.emplace_back(std::make_shared<Entry>(std::move(listener))));
    }

    void clear() {
        for (const auto& entry : std::exchange(entries_, {}))
            entry->active = false;
    }

    [[nodiscard]] bool empty() const { return size() == 0; }

    [[nodiscard]] std::size_t size() const {
        return static_cast<std::size_t>(
            std::ranges::count_if(entries_, [](const auto& entry) { return entry->active; }));
    }

    [[nodiscard]] bool contains(const Subscription& listener) const {
        for (const auto& entry : entries_)
            if (listener.keeps(*entry))
                return true;
        return false;
    }

    /// Sets a mark on a listener, for the list's owner to count them by (`markedCount`).
    void mark(const Subscription& listener, bool marked) {
        // Most often the listener has just connected, and is the last.
        for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry)
            if (listener.keeps(**entry)) {
                (*entry)->marked = marked;
                return;
            }
    }

    [[nodiscard]] std::size_t markedCount() const {
        return static_cast<std::size_t>(std::ranges::count_if(
            entries_, [](const auto& entry) { return entry->active && entry->marked; }));
    }

    /// Hands each listener to `call`.
    template <class Call>
    void forEach(Call&& call) {
        prune();
        for (const auto& entry : std::vector(entries_))
            if (entry->active)
                call(entry->listener);
    }

protected:
    struct Entry : Subscription::Link {
        explicit Entry(Listener function) : listener(std::move(function)) {}
        Listener listener;
        bool marked = false;
    };

    void prune() {
        dropEnded(entries_, [](const Entry& entry) { return !entry.active; });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

/// An event that every listener hears.
template <class... Args>
class Signal : public Listeners<void(Args...)> {
public:
    void emit(Args... args) {
        this->forEach([&](const auto& listener) { listener(args...); });
    }
};

/// An event that a listener can claim by answering true. Every listener of the list still hears it.
template <class Event>
class Handlers : public Listeners<bool(const Event&)> {
public:
    bool dispatch(const Event& event) {
        bool handled = false;
        this->forEach([&](const auto& listener) { handled = listener(event) || handled; });
        return handled;
    }

    /// Asks the newest listener first, and stops at the one that claims the event.
    bool firstClaimFromNewest(const Event& event) {
        const auto entries = this->entries_;
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
            if ((*entry)->active && (*entry)->listener(event))
                return true;
        return false;
    }
};

} // namespace mw
