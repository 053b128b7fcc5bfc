/// What a screen says about a skeleton. Only `json` is needed:
///
///     {.json = "assets/ContentHome/logo.json", .playOnStart = {{"idle", true}}}
#pragma once

#include "base/Error.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "zmlibrary/core/ZMGameObject.h"
#include "zmlibrary/style/ZMParticleLoader.h"
#include "zmlibrary/zmskeleton/AttachmentNames.h"

namespace mw::zm {

class ZMSkeleton;

/// Makes the node of a custom attachment each time a slot starts to show it. It is written with or without
/// the skeleton as its argument; one that makes a game object inserts it there to have it started and
/// stopped.
class AttachmentBuilder : public std::function<std::shared_ptr<Node>(ZMSkeleton&)> {
public:
    using function::function;

    template <std::invocable Build>
    AttachmentBuilder(Build build) : function([build = std::move(build)](ZMSkeleton&) { return build(); }) {}
};

/// What the attachments and events of each custom kind stand for, by the name after the slash.
struct CustomAttachmentConfigs {
    template <class Entry>
    using Table = std::map<std::string, Entry, std::less<>>;

    /// A plain group keeps its own colours; a `TintableGroup` or a single picture follows its slot's.
    Table<AttachmentBuilder> group;
    Table<EmitterConfig> emitter;
    /// Names from the audio configuration.
    Table<std::string> sound;
    Table<AttachmentBuilder> text;
    /// An empty builder shows nothing.
    Table<AttachmentBuilder> image;
    Table<AttachmentBuilder> box;
    /// The buttons' headers offer `buttonAttachment` for these.
    Table<AttachmentBuilder> button;
};

/// A set of animations with tracks and listeners of its own. A listener may do anything to the skeleton.
struct AnimationStateConfig {
    std::string name = "State";
    /// When empty, every animation of the file that no other state lists.
    std::vector<std::string> animations;

    std::function<void(ZMSkeleton&, const TrackEntry&)> onStart;
    /// The entry has finished, or was replaced or cleared.
    std::function<void(ZMSkeleton&, const TrackEntry&)> onEnd;
    /// At the end, or at each wrap of a loop; the entry's `loopCount` counts them.
    std::function<void(ZMSkeleton&, const TrackEntry&)> onComplete;
    /// Keyed events other than those for emitters and sounds.
    std::function<void(ZMSkeleton&, const TrackEntry&, const KeyedEvent&)> onEvent;
};

struct SkeletonConfig {
    struct Mix {
        std::string from;
        std::string to;
        Seconds duration{};
    };

    struct Play {
        std::string animation;
        bool loop = false;
        int track = 0;
    };

    /// The skeleton file, among the resources.
    std::string json;
    /// Set at every start, before `callbacks.onStart`.
    std::vector<Play> playOnStart;
    CustomAttachmentConfigs customAttachmentConfigs;
    /// When empty, one state owns every animation.
    std::vector<AnimationStateConfig> animationStates;
    /// State names. Where states key the same thing, one that is not named here prevails, and then the first.
    std::vector<std::string> zIndex;
    std::vector<Mix> mixes;

    /// Where the sheets and their descriptors are, as in "assets/ContentEntry/" and "assets.ContentEntry.".
    /// Both default to the skeleton file's folder.
    std::optional<std::string> baseImageSheetFolder;
    std::optional<std::string> baseSheetInfoPath;

    /// Draws from a picture of the frames of each sheet that the skeleton can show, rather than from the
    /// whole sheet: for a figure cut from a large sheet that its screen doesn't otherwise show.
    bool framesApart = false;

    /// Each runs after the skeleton's own step.
    GameObjectCallbacks callbacks;
    GameObjectNotifications notifications;
    /// Runs at the start of every frame pass.
    std::function<void(ZMSkeleton&)> enterFrameCallback;
    /// Asked first for every attachment; null leaves it to the naming rule.
    std::function<std::shared_ptr<Node>(const Attachment&, ZMSkeleton&)> createImage;
    std::function<std::optional<AttachmentNames>(std::string_view)> namesFromDataPath = zm::namesFromDataPath;

    /// From a stored record of `json`, the two sheet paths, `animationStates` (name to `animations`, and
    /// `zIndex`) and `mixes` (from, then to, then seconds).
    [[nodiscard]] static Result<SkeletonConfig> parse(std::string_view text);
};

} // namespace mw::zm
