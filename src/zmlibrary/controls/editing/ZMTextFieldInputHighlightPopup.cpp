/*
 * Dims the screen, takes the text field in and slides it to its place for editing. onStart locks
 * touches and the back key until the field arrives, and then runs the start callback. finish locks
 * them again, fades the pop-up out and only then calls Content::finish. onStop lifts the lock and
 * tells the owner if the field is still inside.
 */
#include "zmlibrary/controls/editing/ZMTextFieldInputHighlightPopup.h"

#include "engine/scene/Shapes.h"
#include "zmlibrary/stage/StageServices.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"
#include "zmlibrary/stage/ZMContentStack.h"

namespace mw::zm {
namespace {

// Added to the whole size around the centre, so half falls on each side: 10 units left and right,
// 4 above and below.
constexpr Size kDimOverhang{20, 8};
constexpr double kDimOpacity = 0.8;
constexpr Milliseconds kFadeTime = 160ms;
constexpr std::string_view kLift = "textFieldTransition";

} // namespace

ZMTextFieldInputHighlightPopup::ZMTextFieldInputHighlightPopup(ZMContentStack& stack, Route route,
                                                               Params params)
    : Content(stack, std::move(route)), params_(std::move(params)) {
    const ZMScreenDimensions& screen = core().screen;
    const auto dim = add<Rect>(Bounds::around(screen.center(), {screen.screenWidth + kDimOverhang.width,
                                                                screen.screenHeight + kDimOverhang.height}));
    dim->setFillColor(kBlack.withAlpha(kDimOpacity));
    dim->swallowInput();
    background_ = dim;

    if (const auto field = params_.textField.lock()) {
        // Converted before insert changes the parent, so the field stays where it was seen.
        if (field->parent())
            field->setPosition(field->parent()->localToContent(field->position()));
        insert(*field);
    }
}

void ZMTextFieldInputHighlightPopup::onStart() {
    active_ = true;
    whileAlive(contentStack().services().backKey.insertBackKeyListener([this] { finish(); }));
    transitionTo(*background_, {.time = kFadeTime, .alpha = kDimOpacity}, "backgroundAlpha");

    const auto field = params_.textField.lock();
    // Leaves before the lock is taken, because without a field there is no arrival to lift it.
    if (!field)
        return;
    const auto arrive = [this] {
        // Unlocked first, so that touches and the back key work once the callback opens the native
        // field.
        setLocked(false);
        if (params_.onStartCallback)
            params_.onStartCallback();
    };
    setLocked(true);
    transitionTo(*field,
                 {.time = params_.animationTime,
                  .x = params_.position.x,
                  .y = params_.position.y,
                  .easing = easing::outCirc,
                  .onComplete = arrive},
                 kLift);
}

void ZMTextFieldInputHighlightPopup::finish(std::function<void()> callback, bool) {
    // Only the first call after a start gets through; a later one returns without running its
    // callback.
    if (!std::exchange(active_, false))
        return;
    // Otherwise the field could still arrive during the fade, which would lift the lock and open
    // the native field.
    cancelTransition(kLift);
    setLocked(true);
    transitionTo(
        *this, {.time = kFadeTime, .alpha = 0, .onComplete = [this, callback] { Content::finish(callback); }},
        "popupAlpha");
}

void ZMTextFieldInputHighlightPopup::onStop() {
    active_ = false;
    setLocked(false);
    const auto field = params_.textField.lock();
    // After a reported edit the field has already gone back to its parent, so the owner is called
    // only for a field that is still in here.
    if (field && field->parent() == this && params_.onStopWithField)
        params_.onStopWithField();
}

void ZMTextFieldInputHighlightPopup::setLocked(bool locked) {
    // Repeating the present state does nothing, so each lock is matched by one unlock.
    if (std::exchange(locked_, locked) == locked)
        return;
    const StageServices& services = contentStack().services();
    if (locked) {
        services.touchLocker.lockGlobalTouch(contentStack(), ZMContentStack::kMargin);
        services.backKey.lock(*this);
    } else {
        ZMTouchLocker::unlockTouch(contentStack());
        // The back key is unlocked only if this pop-up is the one holding it.
        if (services.backKey.isLockedBy(*this))
            services.backKey.unlock(*this);
    }
}

} // namespace mw::zm
