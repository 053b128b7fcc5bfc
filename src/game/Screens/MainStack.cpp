/*
 * Plays fades one after another from a queue, and finds or leaves the screen on show. fade queues
 * the callbacks, beginFade sets the locks and runs the cover, and endFade lifts the locks, drops
 * the finished entry and starts the next. The running entry must stay at the front until endFade,
 * as both its callbacks are read from there.
 */
#include "game/Screens/MainStack.h"

#include "engine/system/EventBus.h"
#include "game/Screens/Common/Screen.h"
#include "game/Screens/ContentScreenTransition/ContentScreenTransition.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"

namespace mw::game {

MainStack::MainStack(const zm::SkeletonServices& services, ContentScreenTransition& cover, Group& bannerStack)
    : ZMContentStack(services), contentScreenTransition_(cover), bannerStack_(bannerStack) {}

void MainStack::fade(FadeCallbacks callbacks) {
    // Appending to a deque leaves its elements in place, so a callback running from the front
    // entry may itself ask for a fade.
    fades_.push_back(std::move(callbacks));
    if (fades_.size() == 1)
        beginFade();
}

void MainStack::beginFade() {
    services().touchLocker.lockGlobalTouch(*this);
    services().touchLocker.lockGlobalTouch(bannerStack_);
    services().backKey.lock(*this);

    // A screen that fails to build must not leave the player behind a closed cover.
    const auto run = [this](const std::function<void()>& callback) {
        if (callback)
            services().engine.events().guard(callback);
    };
    contentScreenTransition_.fadeIn({.onFadeIn = [this, run] { run(fades_.front().onFadeIn); },
                                     .onFadeOut =
                                         [this, run] {
                                             run(fades_.front().onFadeOut);
                                             endFade();
                                         }});
}

void MainStack::endFade() {
    zm::ZMTouchLocker::unlockTouch(*this);
    zm::ZMTouchLocker::unlockTouch(bannerStack_);
    services().backKey.unlock(*this);
    fades_.pop_front();
    if (isFading())
        beginFade();
}

Screen* MainStack::currentScreen() const {
    // Positions count from 1 at the bottom. With a screen at 2 and a prompt at 3, the prompt fails
    // the cast and the screen is returned.
    for (int index = getAmountContents(); index > 0; --index)
        if (auto* const screen = dynamic_cast<Screen*>(peekContent(index)))
            return screen;
    return nullptr;
}

bool MainStack::canLeave() const {
    const Screen* const screen = currentScreen();
    return screen && screen->hasFinish() && !screen->isLeaving();
}

void MainStack::leaveFor(zm::Route next) {
    if (!canLeave())
        return;
    // Whatever lies over the screen finishes first and then calls this again. With slides and a
    // prompt on top, the third pass reaches the screen.
    if (zm::Content* const top = peekContent(); top != currentScreen())
        top->finish([this, next] { leaveFor(next); });
    else
        currentScreen()->leaveFor(std::move(next));
}

} // namespace mw::game
