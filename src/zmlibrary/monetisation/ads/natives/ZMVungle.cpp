/*
 * Connects two ad managers to one native video through a single token, `video_`, that stands for
 * whatever the extension has ready. Preparing or asking for an ad creates the token or returns the
 * one held, and showing it succeeds only with that same object. Showing or losing the video clears
 * the token through `use`, which then tells the managers concerned. `init` has to run first, since
 * it stores their callbacks and starts the extension.
 */
#include "zmlibrary/monetisation/ads/natives/ZMVungle.h"

#include "base/Json.h"
#include "zmlibrary/analytics/AnalyticsServices.h"
#include "zmlibrary/core/util/SafeCall.h"
#include "zmlibrary/monetisation/ads/natives/BridgeSupport.h"

namespace mw::zm {
namespace {

constexpr Milliseconds kRefusalDelay = 10ms;

} // namespace

ZMVungle::ZMVungle(const AnalyticsServices& services)
    : services_(services), extension_(findNativeAdExtension(services, "ZMNVungle")),
      timers_(services.timers) {}

// May be called more than once: callbacks are taken over on each call, before the check for
// earlier initialisation, so a later caller can still add its own. The extension itself is started
// once.
bool ZMVungle::init(const Json& networkParams, const AdCallbacks& callbacks) {
    if (extension_) {
        if (callbacks.interstitial) {
            close_ = callbacks.interstitial->close;
            invalidateInterstitial_ = callbacks.interstitial->invalidate;
            extension_->registerInterstitialClosedCallback(close_);
        }
        if (callbacks.incentivizedInterstitial)
            invalidateRewarded_ = callbacks.incentivizedInterstitial->invalidate;
        if (callbacks.banner)
            extension_->registerBlockInterface(callbacks.banner->blockUI);
    }
    if (initialised_)
        return true;
    const auto appId = networkParams.find("appId");
    // Checked before the extension is, so a configuration without the id throws even where there
    // is no extension.
    if (appId == networkParams.end() || appId->is_null())
        throw Error("ZMVungle - missing app info");
    if (!extension_)
        return false;
    extension_->init({{"appId", *appId}});
    registerVideoNotifications(*extension_, services_.notifications);
    extension_->registerInterstitialInvalidatedCallback([this] { use(Use::None); });
    // The callback is copied before the call because it may ask for another video and so replace
    // `closed_` while it is still running.
    extension_->registerIncentivizedInterstitialClosedCallback([this](bool giveReward) {
        if (const RewardCallback callback = closed_)
            callback(giveReward);
    });
    extension_->registerIncentivizedInterstitialInvalidatedCallback([this] { use(Use::None); });
    return initialised_ = true;
}

// A held token is returned without asking the extension again; `validateCache` is what notices
// that the video has gone. The result is null when nothing is held or ready.
PreparedAdPtr ZMVungle::current() {
    if (!video_ && extension_ && extension_->hasInterstitialReady(""))
        video_ = std::make_shared<PreparedAd>();
    return video_;
}

// The video is looked up now, not when the timer fires. If it is used in between, the callback
// still gets the old token, which the show methods then refuse because it no longer equals
// `video_`.
void ZMVungle::answerLater(PrepareCallback callback) {
    timers_.after(0ms, [callback = std::move(callback), video = current()] { callback(video); });
}

void ZMVungle::prepareInterstitial(const std::string&, PrepareCallback callback) {
    answerLater(std::move(callback));
}

void ZMVungle::prepareIncentivizedInterstitial(PrepareCallback callback) {
    answerLater(std::move(callback));
}

void ZMVungle::use(Use use) {
    // Forgotten first, so that a manager that asks again at once does not get it back.
    const PreparedAdPtr video = std::exchange(video_, nullptr);
    if (!video)
        return;
    // After an interstitial only the rewarded manager is told, and the other way round; with
    // `Use::None` both are.
    if (use != Use::Interstitial && invalidateInterstitial_)
        invalidateInterstitial_(video);
    if (use != Use::IncentivizedInterstitial && invalidateRewarded_)
        invalidateRewarded_(video);
}

void ZMVungle::displayInterstitial(const PreparedAdPtr& ad, const std::string& placement) {
    if (extension_ && ad && ad == video_) {
        extension_->showInterstitial(placement);
        return use(Use::Interstitial);
    }
    // The other manager has used it: the interstitial manager must not wait for a close.
    if (close_)
        safeCall(services_.engine.events(), close_);
}

void ZMVungle::showIncentivizedInterstitial(const PreparedAdPtr& video, RewardCallback callback) {
    if (!extension_ || !video || video != video_) {
        timers_.after(kRefusalDelay, [callback = std::move(callback)] { callback(false); });
        return;
    }
    // Stored before the video is shown, so that the closed callback finds it however soon it
    // comes.
    closed_ = std::move(callback);
    services_.notifications.notify(kZMWillBlockUI);
    extension_->showIncentivizedInterstitial();
    use(Use::IncentivizedInterstitial);
}

// The argument is ignored, as there is one video at most. The answer is false only when a token is
// held but the extension has nothing ready; the token is then dropped, so that a later video gets
// a new object.
bool ZMVungle::validateCache(const PreparedAdPtr&) {
    if (!extension_ || !video_ || extension_->hasInterstitialReady(""))
        return true;
    video_.reset();
    return false;
}

} // namespace mw::zm
