/*
 * Plays the two fades of one skeleton and runs a callback when the current one completes. Both
 * fades go through play, which holds a single pending callback, so a fade that is replaced midway
 * never calls its own.
 */
#include "game/Screens/ContentScreenTransition/ContentScreenTransition.h"

#include "zmlibrary/zmskeleton/ZMSkeleton.h"

namespace mw::game {

ContentScreenTransition::ContentScreenTransition(const zm::SkeletonServices& services)
    : ZMGameObject(services) {
    const auto onComplete = [this](zm::ZMSkeleton&, const TrackEntry&) {
        // Emptied before the call, because the callback may start the next fade and store a new
        // one, as fadeIn does. The opening fade at the start finds it empty.
        if (const auto callback = std::exchange(onComplete_, {}))
            callback();
    };
    skeleton_ = gameObject_insert(
        add<zm::ZMSkeleton>(services, zm::SkeletonConfig{.json = "assets/ScreenTransition/fade.json",
                                                         .playOnStart = {{"fade_out"}},
                                                         .animationStates = {{.onComplete = onComplete}}}));
    skeleton_->setPosition(services.screen.center());
}

void ContentScreenTransition::fadeIn(FadeCallbacks callbacks) {
    play("fade_in", [this, callbacks = std::move(callbacks)] {
        if (callbacks.onFadeIn)
            callbacks.onFadeIn();
        // Runs even if onFadeIn started a fade itself, and replaces that one.
        fadeOut(callbacks);
    });
}

void ContentScreenTransition::fadeOut(FadeCallbacks callbacks) {
    play("fade_out", std::move(callbacks.onFadeOut));
}

void ContentScreenTransition::play(std::string_view animation, std::function<void()> onComplete) {
    onComplete_ = std::move(onComplete);
    skeleton_->setAnimationByName(animation);
}

} // namespace mw::game
