/*
 * Starts tweens, owns them in a stack and hands out weak handles to them. A handle locks its tween
 * for the length of one call and does nothing once the tween is gone. The operations on all tweens
 * go through the same handle methods.
 */
#include "zmlibrary/core/ZMTransitionImproved.h"

#include "engine/scene/Node.h"
#include "zmlibrary/core/Tween.h"

namespace mw::zm {

TweenObject::TweenObject(Node& animated) : node(&animated), lifetime(animated.lifetime()) {}

void TransitionHandle::cancel() {
    if (const auto tween = tween_.lock())
        tween->cancel();
}

void TransitionHandle::drop() {
    if (const auto tween = tween_.lock())
        tween->drop();
}

void TransitionHandle::pause() {
    if (const auto tween = tween_.lock())
        tween->isActive = false;
}

void TransitionHandle::resume() {
    if (const auto tween = tween_.lock())
        tween->isActive = true;
}

void TransitionHandle::setTimeScale(double scale) {
    if (const auto tween = tween_.lock())
        tween->timeScale = scale;
}

bool TransitionHandle::running() const {
    const auto tween = tween_.lock();
    return tween && tween->running();
}

TransitionHandle ZMTransitionImproved::to(TweenObject object, TweenParams params) {
    return run(std::make_shared<Tween>(engine_, std::move(object), std::move(params), Tween::Direction::To));
}

TransitionHandle ZMTransitionImproved::from(TweenObject object, TweenParams params) {
    return run(
        std::make_shared<Tween>(engine_, std::move(object), std::move(params), Tween::Direction::From));
}

void ZMTransitionImproved::cancelAll() {
    forEachTween(&TransitionHandle::cancel);
}

void ZMTransitionImproved::pauseAll() {
    forEachTween(&TransitionHandle::pause);
}

void ZMTransitionImproved::resumeAll() {
    forEachTween(&TransitionHandle::resume);
}

TransitionHandle ZMTransitionImproved::run(std::shared_ptr<Tween> tween) {
    // Starting a tween is also when finished ones are let go. Paused tweens count as running and
    // stay, in their old order.
    for (auto& earlier : std::exchange(transitionStack_, {}))
        if (earlier->running())
            transitionStack_.push_back(std::move(earlier));
    // The stack holds the owning pointer and the caller gets a weak one, so dropping the handle
    // doesn't end the tween.
    return TransitionHandle(transitionStack_.emplace_back(std::move(tween)));
}

void ZMTransitionImproved::forEachTween(void (TransitionHandle::*action)()) {
    // Goes from the newest to the oldest, on a copy: a callback run by cancel may start a tween,
    // which rebuilds the stack. Tweens started that way are not touched by this pass.
    for (const auto& tween : std::vector(transitionStack_.rbegin(), transitionStack_.rend()))
        (TransitionHandle(tween).*action)();
}

} // namespace mw::zm
