/*
 * Draws placeholder ads from plain shapes and text: a banner, and two full-screen ads on a common
 * base. The constructors build the content, but a full-screen ad must be put into a parent before
 * it is started, because starting inserts an input guard beside it. The close button and the back
 * key both lead to `gameObject_stop`, and the derived `onStop` methods first let the base remove
 * the ad and then report the close to their owner. The video also runs a countdown, whose
 * remaining seconds decide the reported result.
 */
#include "zmlibrary/monetisation/ads/networks/DummyAds.h"

#include "engine/native/Host.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/SystemText.h"
#include "engine/time/Timers.h"
#include "zmlibrary/analytics/AnalyticsServices.h"
#include "zmlibrary/controls/buttons/PushButton.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"

#include <fmt/format.h>

#include <cmath>

namespace mw::zm {
namespace {

constexpr Color kGrey{0.5, 0.5, 0.5};
constexpr Size kCloseButtonSize{44, 44};
constexpr double kBannerFontSize = 30;
constexpr double kInterstitialFontSize = 40;
constexpr double kShareOfDiagonal = 0.8;
constexpr double kTitleFontSize = 30;
constexpr double kCountdownFontSize = 20;
/// From the centre to the title above it and to the countdown below.
constexpr double kLineOffset = 20;
constexpr double kSideMargin = 10;
constexpr int kVideoSeconds = 5;
constexpr Milliseconds kSlideTime = 250ms;

void addBackground(Group& group, const Bounds& area) {
    const auto background = group.add<Rect>(area.size());
    background->setPosition(area.center());
    background->setFillColor(kGrey);
}

std::shared_ptr<SystemText> addText(Group& group, Engine& engine, std::string words, Vec2 center,
                                    double fontSize, double width = 0) {
    auto text =
        group.add<SystemText>(engine.fonts(), std::move(words),
                              SystemTextStyle{.fontSize = fontSize, .width = width, .align = Align::Center});
    text->setPosition(center);
    text->setFillColor(kBlack);
    return text;
}

// The action runs when the touch ends, but the listener returns true for the other phases as well.
void onRelease(Node& node, std::function<void()> action) {
    node.onTouch([action = std::move(action)](const TouchEvent& touch) {
            if (touch.phase == TouchEvent::Phase::Ended)
                action();
            return true;
        })
        .detach();
}

void openMakersSite(const CoreServices& services) {
    if (!services.engine.host().openURL(services.build.supplied("links/maker")))
        services.engine.console().print("ZMAds :: Warning :: Could not open the maker's web site");
}

} // namespace

// The touch handler keeps a reference to `services`, which must therefore outlive the banner.
DummyBanner::DummyBanner(const AnalyticsServices& services) {
    const Bounds area{0, 0, kSize.width, kSize.height};
    addBackground(*this, area);
    addText(*this, services.engine, "Dummy Banner Ad", area.center(), kBannerFontSize);
    swallowInput();
    onRelease(*this, [&services] { openMakersSite(services); });
}

DummyFullScreenAd::DummyFullScreenAd(const AnalyticsServices& services)
    : ZMGameObject(services), services_(services) {
    addBackground(*this, services.screen.bounds());
    swallowInput();

    const std::string picture = std::string(ZMConfig::libAssetsFolder) + "ZMClose_button.png";
    // Added after the background, so that it lies above it. Half its size is taken off the
    // screen's corner: the centre of the 44-unit button sits 22 units in from the right and the
    // top, and its edges touch the screen's.
    add<PushButton>(services, PushButton::Options{.look = FileLook{{picture}},
                                                  .size = kCloseButtonSize,
                                                  .onRelease = [this] { gameObject_stop(); }})
        ->setPosition(services.screen.screenRight - kCloseButtonSize.width / 2,
                      services.screen.screenTop + kCloseButtonSize.height / 2);
}

void DummyFullScreenAd::onStart() {
    // The order matters: the guard is inserted into the same parent first, then the ad is brought
    // in front of it. The other way round the guard would lie over the close button.
    guard_ = parent()->insert(services_.touchLocker.newGlobalLocker());
    toFront();
    whileAlive(services_.backKey.insertBackKeyListener([this] { gameObject_stop(); }));
}

void DummyFullScreenAd::onStop() {
    removeSelf();
    // The guard outlives the ad until the next tick. The function holds only a weak pointer to it
    // and not `this`, because the ad may be destroyed by then, and the guard may already have gone
    // with its parent.
    const auto liftGuard = [guard = guard_] {
        if (const auto node = guard.lock())
            node->removeSelf();
    };
    services_.engine.timers().nextTick(liftGuard).detach();
}

DummyInterstitial::DummyInterstitial(const AnalyticsServices& services, const std::string& placement,
                                     std::function<void()> onClosed)
    : DummyFullScreenAd(services), onClosed_(std::move(onClosed)) {
    // The text runs along the screen's diagonal. On a 320 by 480 screen that is about 577 units
    // long, so the text may be about 461 wide and is turned by about -56 degrees.
    const auto [width, height] = services.screen.size();
    addText(*this, services.engine, "Dummy Interstitial Ad\n" + placement, services.screen.center(),
            kInterstitialFontSize, kShareOfDiagonal * std::hypot(width, height))
        ->setRotation(-toDegrees(std::atan2(height, width)));
    // In the simulator a tap on the ad has no action, which leaves the close button and the back
    // key to end it.
    if (!services.platform.simulator)
        onRelease(*this, [this] {
            openMakersSite(services_);
            gameObject_stop();
        });
}

// The ad is taken off the screen before the owner hears of it, so a callback that shows something
// new does not find it still there. The callback may be empty.
void DummyInterstitial::onStop() {
    DummyFullScreenAd::onStop();
    if (onClosed_)
        onClosed_();
}

DummyVideo::DummyVideo(const AnalyticsServices& services, std::function<void(bool)> onClosed)
    : DummyFullScreenAd(services), onClosed_(std::move(onClosed)) {
    const Vec2 center = services.screen.center();
    const auto title = addText(*this, services.engine, "Dummy Interstitial Video",
                               center - Vec2{0, kLineOffset}, kTitleFontSize);
    // Shrinks a long title but never enlarges a short one. On a screen 320 wide 300 units remain:
    // a title of 400 is scaled by 0.75, one of 250 stays at 1.
    title->setScale(std::min(1.0, (services.screen.screenWidth - 2 * kSideMargin) / title->width()));
    countdown_ = addText(*this, services.engine, "", center + Vec2{0, kLineOffset}, kCountdownFontSize);
}

void DummyVideo::onStart() {
    DummyFullScreenAd::onStart();
    services_.notifications.notify(kZMWillBlockUI);

    // Placed just beyond the right edge first, so that the transition to 0 slides it in.
    setX(services_.screen.screenWidth);
    transitionTo(*this, {.time = kSlideTime, .x = 0});

    // The timer fires five times, a second apart, and takes the count from 5 to 0. The last firing
    // brings up the closing text.
    setTimeLeft(kVideoSeconds);
    startTimer(
        1s, [this] { setTimeLeft(secondsLeft_ - 1); }, kVideoSeconds);
}

// Closing after three ticks leaves 2 seconds and reports false; after the fifth it reports true.
// The callback is called without a check, so the creator must supply one.
void DummyVideo::onStop() {
    DummyFullScreenAd::onStop();
    onClosed_(secondsLeft_ <= 0);
}

void DummyVideo::setTimeLeft(int seconds) {
    secondsLeft_ = seconds;
    countdown_->setText(seconds > 0 ? fmt::format("{} seconds left for reward", seconds)
                                    : "Thanks for \"watching\".");
}

} // namespace mw::zm
