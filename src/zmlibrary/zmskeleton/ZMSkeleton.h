#pragma once

#include "engine/scene/Group.h"
#include "zmlibrary/zmskeleton/CustomAttachments.h"
#include "zmlibrary/zmskeleton/SkeletonGlue.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"

#include <list>

namespace mw::zm {

/// An animated group, made from a skeleton file (see docs/skeletons.md) and the sheets that it names.
///
/// It shows nothing and nothing moves until it is started; removing it stops it. Its slots get their nodes in
/// the first frame pass, which `setAnimationByName` runs at once. While nothing plays it costs next to
/// nothing.
///
///     cat_ = gameObject_insert(add<ZMSkeleton>(services, SkeletonConfig{.json = kCat, .playOnStart =
///     {{"idle", true}}}));
class ZMSkeleton : public Group, public ZMGameObject {
public:
    /// A file that is missing or malformed is an error, and so is a mix of an animation that it lacks.
    ZMSkeleton(const SkeletonServices& services, SkeletonConfig config);

    /// Replaces what the track of the animation's state plays, blending by the mixes, and shows the first
    /// pose at once. A name that no state owns is an error, here and below.
    void setAnimationByName(std::string_view name, bool loop = false, int track = 0);
    /// Queues the animation to take over as the one before it ends, or ends its first cycle.
    void addAnimationByName(std::string_view name, bool loop = false, int track = 0);
    /// Advances every track of the animation's state; the next frame shows it.
    void fastFowardAnimation(std::string_view name, Seconds by);
    /// The pose stays as it is.
    void stopAllAnimations();
    /// Time that passes in between is not counted.
    void pauseAllAnimations();
    void resumeAllAnimations();

    /// These show at the next frame.
    void setToSetupPose();
    void changeSkin(std::string_view skinName);
    /// Makes the next start keep the pose, instead of going back to the setup pose.
    void doNotSetToSetupPose() { keepsPose_ = true; }

    [[nodiscard]] double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale; }

    /// Whether a state owns the animation and the file has it.
    [[nodiscard]] bool hasAnimation(std::string_view name) const;
    [[nodiscard]] bool hasAnimationPlaying() const;
    /// Null when the track plays nothing.
    [[nodiscard]] const TrackEntry* getCurrentAnimationData(std::string_view stateName, int track = 0) const;

    /// The node that a slot shows now. Null when there is none, or it is not a `T`.
    template <class T = Node>
    [[nodiscard]] T* getObjectFromSlot(std::string_view slotName) const {
        const auto slot = data().findSlot(slotName);
        return slot ? dynamic_cast<T*>(glue_.image(*slot)) : nullptr;
    }

    [[nodiscard]] const SkeletonData& data() const { return glue_.data(); }
    [[nodiscard]] const SkeletonConfig& config() const { return config_; }

protected:
    void onStart() override;
    void onStop() override;
    void onPause() override;
    void onResume() override;
    void finalize() override;

private:
    struct State {
        std::string name;
        AnimationState tracks;
    };

    void buildStates();
    [[nodiscard]] AnimationState::Listeners listenersOf(const AnimationStateConfig& state);
    [[nodiscard]] AnimationState& stateFor(std::string_view animation, std::string_view doing) const;
    void runFramePass();
    /// Listens to the frames again after a rest.
    void wake();
    /// Tells the frames whether all that the skeleton plays loops on, which makes it ambient.
    void notePace();
    [[nodiscard]] std::shared_ptr<Node> createImage(const Attachment& attachment);
    void destroyImage(Node& node);

    const SkeletonServices& services_;
    SkeletonConfig config_;
    SkeletonGlue glue_;
    CustomAttachments custom_;
    MixTable mixes_;
    /// In the order they are applied.
    std::list<State> states_;
    std::map<std::string, AnimationState*, std::less<>> stateForAnimation_;

    double timeScale_ = 1;
    /// From the start to the stop, paused or not.
    bool running_ = false;
    bool keepsPose_ = false;
    /// Whether the nodes show the pose and nothing will change it.
    bool idle_ = false;
    /// Stopped listening to the frames because nothing played, rather than paused.
    bool resting_ = false;
    /// As the frames were last told.
    bool ambient_ = false;
    /// Absent when the next pass is to count no time.
    std::optional<Milliseconds> lastPassTime_;
    Subscription frames_;
};

} // namespace mw::zm
