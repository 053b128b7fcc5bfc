/*
 * Plays a button's looks as skeleton animations. The constructor fills the gaps in the caller's
 * skeleton configuration, so that by default the start of "pressing" or "releasing" queues the
 * looping "pressed" or "released" behind it. `show` either plays an animation or runs the caller's
 * replacement for it.
 */
#include "zmlibrary/controls/buttons/ButtonSkeleton.h"

namespace mw::zm {
namespace {

constexpr std::string_view kGeneralState = "general";

// Other animations queue nothing, so the chain ends with the settled look: "pressing" once, then
// "pressed" until something else is set.
void queueSettledLook(ZMSkeleton& skeleton, const TrackEntry& entry) {
    if (entry.animation.name == "pressing")
        skeleton.addAnimationByName("pressed", true, entry.track);
    else if (entry.animation.name == "releasing")
        skeleton.addAnimationByName("released", true, entry.track);
}

} // namespace

// `skeleton_` is initialised last, after the graphics and loop flags that its default start
// callback uses.
ButtonBaseSkeleton::ButtonBaseSkeleton(const SkeletonServices& services, Config config)
    : ButtonBase(std::move(config.action)), ZMGameObject(services, std::move(config.gameObjectCallbacks),
                                                         std::move(config.gameObjectNotifications)),
      graphics_(std::move(config.graphics)), loopsPressed_(!config.dontLoopPressed),
      loopsReleased_(!config.dontLoopReleased),
      skeleton_(gameObject_insert(add<ZMSkeleton>(services, completed(std::move(config.skeleton))))) {
    const Size declared = skeleton_->data().declaredSize;
    setTouchSize(config.size.value_or(
        Size{declared.width * SkeletonStore::kScale, declared.height * SkeletonStore::kScale}));
}

void ButtonBaseSkeleton::finalize() {
    gameObject_stop();
    ButtonBase::finalize();
}

// Only what is left empty is filled in. A caller's own `onStart` for "general" takes the place of
// the queueing, and so has to queue the settled look itself.
SkeletonConfig ButtonBaseSkeleton::completed(SkeletonConfig config) {
    auto& states = config.animationStates;
    auto general = std::ranges::find(states, kGeneralState, &AnimationStateConfig::name);
    if (general == states.end())
        general = states.insert(states.end(), AnimationStateConfig{.name = std::string(kGeneralState)});
    if (general->animations.empty())
        general->animations = {"pressing", "pressed", "releasing", "released"};
    if (!general->onStart)
        general->onStart = queueSettledLook;
    if (config.zIndex.empty())
        config.zIndex.emplace_back(kGeneralState);
    if (!config.callbacks.onStart)
        config.callbacks.onStart = [this] { released(); };
    return config;
}

// A replacement that plays neither "pressing" nor "releasing" itself also leaves the settled look
// unqueued.
void ButtonBaseSkeleton::show(const std::function<void(ButtonBaseSkeleton&)>& replacement,
                              std::string_view animation, bool loop) {
    if (replacement)
        replacement(*this);
    else
        skeleton_->setAnimationByName(animation, loop);
}

ButtonSkeleton::ButtonSkeleton(const SkeletonServices& services, Config config)
    : ButtonOf(services, std::move(config)) {
    // A button in one of the slots gets its touches first.
    skeleton().toFront();
}

// The rest is left to `completed`, which adds the state, the z-order and the start callback.
SkeletonConfig simpleButtonSkeleton(AttachmentBuilder face) {
    return {.json = "assets/General/bt_simple.json",
            .customAttachmentConfigs = {.group = {{"button", std::move(face)}}}};
}

} // namespace mw::zm
