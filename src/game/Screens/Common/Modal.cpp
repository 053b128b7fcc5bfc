/*
 * Runs a popup from opening to closing over a dimmed background. Opening and closing each lock
 * input, start the dimming and the popup's own animation together, and unlock when that animation
 * calls back. `active_` is set on start and cleared by the first `finish`, which keeps the two
 * phases from interfering.
 */
#include "game/Screens/Common/Modal.h"

#include "engine/scene/Shapes.h"
#include "game/Colors.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"

namespace mw::game {
namespace {

constexpr std::string_view kBackgroundAnimation = "backgroundAnimation";
constexpr Milliseconds kDimTime = 400ms;

} // namespace

Modal::Modal(const zm::StageServices& services, zm::ZMContentStack& stack, zm::Route route)
    : Content(stack, std::move(route)), services_(services) {
    const auto dim = add<Rect>(services.screen.bounds());
    dim->setFillColor(Colors::BlackTransparent);
    // Touchable from the start, while it is still clear.
    dim->setHitTestable(true);
    dim->onTouch([this](const TouchEvent& event) {
           if (event.phase == TouchEvent::Phase::Began)
               onBackgroundTouched();
           return true;
       })
        .detach();
    dim->onTap([](const TapEvent&) { return true; }).detach();
    dim->onWheel([](const WheelEvent&) { return true; }).detach();
    background_ = dim;
}

void Modal::onStart() {
    whileAlive(services_.backKey.insertBackKeyListener([this] { closeButtonEvent(); }));
    active_ = true;
    lockInput();
    services_.audio.playSound(sounds::PopupOpen);

    background_->setAlpha(0);
    transitionTo(*background_, {.time = kDimTime, .alpha = 1, .easing = easing::outBack},
                 kBackgroundAnimation);
    animateIn([this] {
        // `finish` may have come before the opening animation ended. Input is then locked for the
        // closing, and unlocking it here would let touches through too early.
        if (!active_)
            return;
        unlockInput();
        onOpened();
    });
}

void Modal::finish(std::function<void()> callback, bool) {
    // Only the first call after a start goes on. A later one returns at once and its callback is
    // dropped, so the popup can't close twice.
    if (!std::exchange(active_, false))
        return;
    lockInput();
    services_.audio.playSound(sounds::PopupClose);

    transitionTo(*background_, {.time = kDimTime, .alpha = 0, .easing = easing::inBack},
                 kBackgroundAnimation);
    animateOut([this, callback = std::move(callback)] {
        // The locks are held in this popup's name, so they are given back before `Content::finish`
        // ends it.
        unlockInput();
        Content::finish(callback);
    });
}

void Modal::lockInput() {
    // Closing during the opening animation finds the back key still locked by this popup. The
    // check avoids locking it twice, so that one unlock is enough.
    if (!services_.backKey.isLockedBy(*this))
        services_.backKey.lock(*this);
    services_.touchLocker.lockGlobalTouch(*this);
}

void Modal::unlockInput() {
    services_.backKey.unlock(*this);
    zm::ZMTouchLocker::unlockTouch(*this);
}

} // namespace mw::game
