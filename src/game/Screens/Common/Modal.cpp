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

Modal::Modal(const GameServices& game, zm::ZMContentStack& stack, zm::Route route)
    : Content(stack, std::move(route)), game_(game) {
    const auto dim = add<Rect>(game.screen.bounds());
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
    whileAlive(game_.backKey.insertBackKeyListener([this] { closeButtonEvent(); }));
    active_ = true;
    lockInput();
    game_.audio.playSound(sounds::PopupOpen);

    background_->setAlpha(0);
    transitionTo(*background_, {.time = kDimTime, .alpha = 1, .easing = easing::outBack},
                 kBackgroundAnimation);
    animateIn([this] {
        if (!active_)
            return;
        unlockInput();
        onOpened();
    });
}

void Modal::finish(std::function<void()> callback, bool) {
    if (!std::exchange(active_, false))
        return;
    lockInput();
    game_.audio.playSound(sounds::PopupClose);

    transitionTo(*background_, {.time = kDimTime, .alpha = 0, .easing = easing::inBack},
                 kBackgroundAnimation);
    animateOut([this, callback = std::move(callback)] {
        unlockInput();
        Content::finish(callback);
    });
}

void Modal::lockInput() {
    if (!game_.backKey.isLockedBy(*this))
        game_.backKey.lock(*this);
    game_.touchLocker.lockGlobalTouch(*this);
}

void Modal::unlockInput() {
    game_.backKey.unlock(*this);
    zm::ZMTouchLocker::unlockTouch(*this);
}

} // namespace mw::game
