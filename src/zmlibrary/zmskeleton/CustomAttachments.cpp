/*
 * Makes the custom attachments of a skeleton and carries out its custom events. build() finds the
 * entry for a kind and name in configs_ and calls its builder, or creates an emitter that is also
 * listed in emitters_. route() sends an event's action to the emitters of that name or to a sound,
 * so an emitter has to be built before an event can reach it. A missing config for an attachment
 * or an unknown kind throws, while an event with an unknown name or action only prints a warning.
 */
#include "zmlibrary/zmskeleton/CustomAttachments.h"

#include "engine/scene/Group.h"
#include "zmlibrary/stage/StageServices.h"
#include "zmlibrary/stage/ZMAudio.h"

#include <fmt/core.h>

namespace mw::zm {
namespace {

constexpr std::string_view kEmitterKind = "_em";
constexpr std::string_view kImageKind = "_img";
constexpr std::string_view kSoundKind = "_snd";

// Ties a prefix to the table of its builders, through a pointer to a member of the configs, so
// that build() needs no branch for each kind. `title` is the word used in error messages.
struct BuiltKind {
    std::string_view prefix;
    std::string_view title;
    CustomAttachmentConfigs::Table<AttachmentBuilder> CustomAttachmentConfigs::*table;
};

// Emitters are missing here because build() handles them first. Sounds are missing too, so "_snd"
// works as an event but throws as an attachment.
constexpr BuiltKind kBuiltKinds[] = {{"_group", "Group", &CustomAttachmentConfigs::group},
                                     {"_txt", "Text", &CustomAttachmentConfigs::text},
                                     {kImageKind, "Image", &CustomAttachmentConfigs::image},
                                     {"_box", "Box", &CustomAttachmentConfigs::box},
                                     {"_bt", "Button", &CustomAttachmentConfigs::button}};

// The reference points into the table and holds as long as the entry stays there.
template <class Entry>
const Entry& entryOf(const CustomAttachmentConfigs::Table<Entry>& table, std::string_view title,
                     const std::string& name) {
    const auto found = table.find(name);
    if (found == table.end())
        throw Error(
            fmt::format("ZMSkeleton : ERROR : Missing {} customAttachment \"{}\" config", title, name));
    return found->second;
}

} // namespace

std::shared_ptr<Node> CustomAttachments::build(ZMSkeleton& skeleton, const AttachmentNames& names) {
    if (names.customAttachmentType == kEmitterKind)
        return buildEmitter(names.customAttachmentName);
    const auto* kind = std::ranges::find(kBuiltKinds, names.customAttachmentType, &BuiltKind::prefix);
    if (kind == std::end(kBuiltKinds))
        throw Error("ZMSkeleton : ERROR : Unknown customAttachment type");

    const AttachmentBuilder& builder =
        entryOf(configs_.*kind->table, kind->title, names.customAttachmentName);
    // An image may be configured without a builder and then gives an empty group. For the other
    // kinds an empty builder ends in the error below.
    if (!builder && kind->prefix == kImageKind)
        return std::make_shared<Group>();
    auto node = builder ? builder(skeleton) : nullptr;
    if (!node)
        throw Error("ZMSkeleton : ERROR : Error creating CustomAttachment - cannot be nil");
    return node;
}

// Compares addresses, so a node that isn't a listed emitter changes nothing. Erasing an entry
// gives up its share of the emitter, and later events no longer find it.
void CustomAttachments::release(const Node& node) {
    std::erase_if(emitters_, [&](const NamedEmitter& entry) { return entry.emitter.get() == &node; });
}

void CustomAttachments::route(const AttachmentNames& names, const KeyedEvent& event) {
    // An event without a string gets the action "nil", which matches no known action and so ends
    // in a warning.
    const std::string action = event.stringValue.value_or("nil");
    if (names.customAttachmentType == kEmitterKind)
        workEmitters(names.customAttachmentName, action);
    else if (names.customAttachmentType == kSoundKind)
        workSound(names.customAttachmentName, action);
    else
        throw Error("ZMSkeleton : ERROR : Unknown CustomEvent type " + names.customAttachmentType);
}

void CustomAttachments::stop() {
    // Goes by index and reads the size anew at each turn, since iterators would become invalid if
    // the list changed while an emitter stops.
    for (std::size_t i = 0; i < emitters_.size(); ++i)
        emitters_[i].emitter->stop();
    // Covers the sounds begun by "startOnceSound", not those of "startSound". workSound() lists a
    // name only after finding its config, which at() relies on. The names stay listed, so another
    // "startOnceSound" is silent until "stopSound" takes the name off.
    for (const std::string& name : startedOnceSounds_)
        services_.audio.stopSound(configs_.sound.at(name));
}

std::shared_ptr<Node> CustomAttachments::buildEmitter(const std::string& name) {
    const auto emitter =
        ZMParticleLoader::newEmitter(services_.engine, entryOf(configs_.emitter, "Emitter", name));
    // A new emitter rests until a "startEmitter" event.
    emitter->stop();
    emitters_.push_back(
        {name, emitter, emitter->onEmitter.connect([self = emitter.get()](ParticleEmitter::Phase phase) {
             if (phase == ParticleEmitter::Phase::Ended)
                 self->stop();
         })});
    return emitter;
}

void CustomAttachments::workEmitters(const std::string& name, const std::string& action) {
    // Several emitters can share a name, and the action goes to each of them. They are copied out
    // first, so that a change to emitters_ during start() or stop() doesn't disturb the loop.
    std::vector<std::shared_ptr<ParticleEmitter>> named;
    for (const NamedEmitter& entry : emitters_)
        if (entry.name == name)
            named.push_back(entry.emitter);
    if (named.empty())
        warn(fmt::format("emitter {} is not instanced. Failed on event string {}.", name, action));

    for (const auto& emitter : named) {
        if (action == "startEmitter")
            emitter->start();
        else if (action == "stopEmitter")
            emitter->stop();
        else
            warn(fmt::format("unknown action {} for emitter {}.", action, name));
    }
}

void CustomAttachments::workSound(const std::string& name, const std::string& action) {
    const auto sound = configs_.sound.find(name);
    if (sound == configs_.sound.end()) {
        warn(fmt::format("sound {} is not configured. Failed on event string {}.", name, action));
    } else if (action == "startSound") {
        services_.audio.playSound(sound->second);
    } else if (action == "startOnceSound") {
        // insert() reports true only when the name wasn't listed, so a repeated "startOnceSound"
        // plays nothing until "stopSound" has erased it.
        if (startedOnceSounds_.insert(name).second)
            services_.audio.playSound(sound->second);
    } else if (action == "stopSound") {
        services_.audio.stopSound(sound->second);
        startedOnceSounds_.erase(name);
    } else {
        warn(fmt::format("unknown action {} for sound {}.", action, name));
    }
}

void CustomAttachments::warn(const std::string& words) const {
    services_.engine.console().print("ZMSkeleton : WARNING : " + words);
}

} // namespace mw::zm
