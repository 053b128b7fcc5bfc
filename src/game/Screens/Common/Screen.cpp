/*
 * Takes a screen off the main stack behind a fade, with `leaveFor`, `returnTo` and `openSettings`
 * all ending in `finish`. The real removal waits until the fade calls `onFadeIn`.
 */
#include "game/Screens/Common/Screen.h"

#include "game/Screens/Common/CommonRoutes.h"
#include "game/Screens/MainStack.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/stage/ZMAudio.h"

namespace mw::game {

void Screen::finish(std::function<void()> callback, bool keepSoundAlive) {
    if (std::exchange(leaving_, true))
        return;
    onLeave(keepSoundAlive);
    game_.mainStack.fade({.onFadeIn = [self = weakNode(*this), callback = std::move(callback)] {
        // The screen may be gone by then. The qualified call matters: plain `finish` would return
        // at once, as `leaving_` is already set.
        if (const auto screen = self.lock())
            screen->Content::finish(callback);
    }});
}

void Screen::leaveFor(zm::Route next, bool keepSoundAlive) {
    // Holds the stack and the route, not this screen.
    finish([&stack = contentStack(), next = std::move(next)] { stack.pushContentAndStart(next); },
           keepSoundAlive);
}

void Screen::returnTo(const std::optional<zm::Route>& returnRoute, bool keepSoundAlive) {
    leaveFor(returnRoute.value_or(game_.routes.home()), keepSoundAlive);
}

void Screen::openSettings() {
    game_.audio.playSound(sounds::Button);
    leaveFor(game_.routes.settings({route()}), true);
}

} // namespace mw::game
