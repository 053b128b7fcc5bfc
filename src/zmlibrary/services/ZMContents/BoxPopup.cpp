/*
 * Runs the opening and closing of a modal box, together with the touch locks that go with them.
 * The constructor leaves everything hidden; `onStart` locks the stack, fades the popup in and
 * grows the box; `finish` shrinks the box, fades out and only then hands over to
 * `Content::finish`. Opening and closing share their two transition names, so an early close
 * cancels the opening, whose cancel handler still unlocks the stack and calls `onOpened`.
 */
#include "zmlibrary/services/ZMContents/BoxPopup.h"

#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"
#include "zmlibrary/stage/ZMContentStack.h"
#include "zmlibrary/stage/ZMTouchLocker.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

constexpr std::string_view kFade = "alphaTransition";
constexpr std::string_view kScaling = "scaleTransition";

// Opening takes 500 ms, as the growth waits for the 200 ms fade; closing takes 350 ms, as the fade
// waits for the 150 ms shrink.
constexpr Milliseconds kFadeTime = 200ms;
constexpr Milliseconds kGrowTime = 300ms;
constexpr Milliseconds kShrinkTime = 150ms;
constexpr double kSpeck = 0.001;

} // namespace

BoxPopup::BoxPopup(const LibraryServices& services, ZMContentStack& stack, Route route,
                   const BoxStylesheet& stylesheet)
    : Content(stack, std::move(route)), services_(services) {
    // `buttonSound_` stays empty when the stylesheet has no sound, and `withSound` tests for that
    // at each press.
    if (stylesheet.sound) {
        services.audio.loadSoundGroup(stylesheet.sound->group);
        buttonSound_ = stylesheet.sound->button;
    }
    services.touchLocker.lockGlobalTouch(*this, ZMContentStack::kMargin);
    const ZMScreenDimensions& screen = services.screen;
    if (const auto dimmer = services.style.newBackground(
            {.style = stylesheet.background, .width = screen.screenWidth, .height = screen.screenHeight}))
        insert(dimmer)->setPosition(screen.center());

    // Added after the dimmer, so that the box is drawn over it.
    box_ = add<Group>();
    box_->setPosition(screen.center());
    box_->setScale(kSpeck);
    box_->setVisible(false);
    setAlpha(0);
    setVisible(false);
}

std::shared_ptr<Text> BoxPopup::addText(const TextStyle& style, std::string label, Vec2 position,
                                        double width) {
    return box_->insert(services_.style.newText({.style = style,
                                                 .label = std::move(label),
                                                 .x = position.x,
                                                 .y = position.y,
                                                 .width = width,
                                                 .align = Align::Center}));
}

std::shared_ptr<ButtonOld> BoxPopup::newButton(const BoxButton& button, std::string label,
                                               std::function<void()> action) {
    auto made = std::make_shared<ButtonOld>(
        services_, ButtonOld::Config{.style = button.style,
                                     .label = std::move(label),
                                     .action = {.onReleaseInBounds = withSound(std::move(action))}});
    made->setPosition(button.position);
    made->setScale(button.scale);
    return made;
}

std::function<void()> BoxPopup::withSound(std::function<void()> action) const {
    // Captures `this`, so the returned function must not outlive the popup.
    return [this, action = std::move(action)] {
        if (!buttonSound_.empty())
            services_.audio.playSound(buttonSound_);
        action();
    };
}

void BoxPopup::onStart() {
    services_.touchLocker.lockGlobalTouch(contentStack(), ZMContentStack::kMargin);
    // Read once, here: `setBackKeyAction` has to be called before the start to have an effect.
    if (backKeyAction_)
        backKey_ = services_.backKey.insertBackKeyListener(backKeyAction_);

    // Runs on cancel as well, or a box cut short while growing would leave its stack locked.
    const auto opened = [this] {
        ZMTouchLocker::unlockTouch(contentStack());
        onOpened();
    };
    setVisible(true);
    box_->setVisible(true);
    transitionTo(*this, {.time = kFadeTime, .alpha = 1}, kFade);
    transitionTo(*box_,
                 {.time = kGrowTime,
                  .delay = kFadeTime,
                  .xScale = 1,
                  .yScale = 1,
                  .easing = easing::outBack,
                  .onStart = [this] { onAppearing(); },
                  .onComplete = opened,
                  .onCancel = opened},
                 kScaling);
}

void BoxPopup::onStop() {
    backKey_.reset();
}

void BoxPopup::finish(std::function<void()> callback, bool) {
    // The callback of a second call is dropped, not queued.
    if (std::exchange(closing_, true))
        return;
    backKey_.reset();

    // Serves both completion and cancel, so the caller's callback is still passed on if the fade
    // is cut short. The stack is unlocked before the content finishes.
    const auto leave = [this, callback = std::move(callback)] {
        setVisible(false);
        ZMTouchLocker::unlockTouch(contentStack());
        Content::finish(callback);
    };
    transitionTo(*box_, {.time = kShrinkTime, .xScale = kSpeck, .yScale = kSpeck}, kScaling);
    transitionTo(
        *this, {.time = kFadeTime, .delay = kShrinkTime, .alpha = 0, .onComplete = leave, .onCancel = leave},
        kFade);
    // Only now: an opening that was cut short has just lifted its own lock.
    services_.touchLocker.lockGlobalTouch(contentStack(), ZMContentStack::kMargin);
}

} // namespace mw::zm
