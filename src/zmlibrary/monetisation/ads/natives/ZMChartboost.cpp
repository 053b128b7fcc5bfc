/*
 * Turns the ad manager's requests into calls on a native extension and the extension's later
 * reports into answers to the manager. Loaded interstitials wait in a map keyed by placement until
 * they are shown or found stale, while rewarded videos go through a slot object that holds the
 * video and its callback. Showing any full-screen view first installs a shared back-key handler,
 * which the close and failure reports take away again. `init` has to succeed before load reports
 * can arrive, since it registers their handlers.
 */
#include "zmlibrary/monetisation/ads/natives/ZMChartboost.h"

#include "base/Json.h"
#include "zmlibrary/analytics/AnalyticsServices.h"
#include "zmlibrary/core/util/SafeCall.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"

namespace mw::zm {
namespace {

// Calling an empty `std::function` throws, so a missing callback becomes one that does nothing and
// the reports can call it unchecked.
std::function<void()> orNothing(std::function<void()> callback) {
    return callback ? std::move(callback) : [] {};
}

} // namespace

ZMChartboost::ZMChartboost(const AnalyticsServices& services)
    : services_(services), extension_(findNativeAdExtension(services, "ZMNChartboost")),
      rewarded_(services.engine.events()) {}

bool ZMChartboost::init(const Json& networkParams, const AdCallbacks& callbacks) {
    // This runs before the early return, so a repeated `init` still replaces the manager's
    // callbacks.
    if (extension_)
        registerCallbacks(callbacks);
    if (initialised_)
        return true;
    // Missing or null credentials throw even when there is no extension; with sound ones its
    // absence only yields false.
    const auto appId = networkParams.find("appId");
    const auto appSignature = networkParams.find("appSignature");
    if (appId == networkParams.end() || appSignature == networkParams.end() || appId->is_null() ||
        appSignature->is_null())
        throw Error("ZMChartboost - missing app info");
    if (!extension_)
        return false;
    extension_->init({{"appId", *appId}, {"appSignature", *appSignature}});
    registerVideoNotifications(*extension_, services_.notifications);
    extension_->registerInterstitialLoadedCallback(
        [this](bool loaded, const std::string& placement) { onInterstitialLoaded(loaded, placement); });
    extension_->registerIncentivizedInterstitialLoadedCallback(
        [this](bool loaded) { rewarded_.onLoaded(loaded); });
    extension_->registerIncentivizedInterstitialClosedCallback([this](bool giveReward) {
        removeBackKeyHandler();
        rewarded_.onClosed(giveReward);
    });
    // Set last, so that an `init` that threw on the way can be tried again.
    return initialised_ = true;
}

void ZMChartboost::registerCallbacks(const AdCallbacks& callbacks) {
    if (callbacks.interstitial)
        extension_->registerInterstitialClosedCallback(
            [this, close = orNothing(callbacks.interstitial->close)] {
                removeBackKeyHandler();
                close();
            });
    if (callbacks.moreGames) {
        extension_->registerMoreGamesClosedCallback([this, close = orNothing(callbacks.moreGames->close)] {
            // The failure stays armed: the extension may yet report one for this show.
            removeBackKeyHandler();
            close();
        });
        extension_->registerMoreGamesFailCallback([this, fail = orNothing(callbacks.moreGames->fail)] {
            // Disarms on the first report: after one show, two failures give one `fail`. A
            // repeated one returns before touching the back-key handler, which may by then serve
            // another view.
            if (!std::exchange(failureArmed_, false))
                return;
            removeBackKeyHandler();
            fail();
        });
    }
    if (callbacks.banner)
        extension_->registerBlockInterface(callbacks.banner->blockUI);
}

void ZMChartboost::installBackKeyHandler() {
    // An active handler is kept, so showing a second view does not insert a second listener.
    if (!backKeyHandler_.active())
        backKeyHandler_ = services_.backKey.insertBackKeyListener([this] { extension_->backKeyPressed(); });
}

// A held ad is answered at once, without a new request to the extension.
void ZMChartboost::prepareInterstitial(const std::string& placement, PrepareCallback callback) {
    if (const PreparedAdPtr held = getPreparedInterstitial(placement))
        return callback(held);
    if (!extension_)
        return callback(nullptr);
    pendingInterstitial_ = std::move(callback);
    extension_->cacheInterstitial(placement);
}

void ZMChartboost::onInterstitialLoaded(bool loaded, const std::string& placement) {
    PreparedAdPtr ad;
    if (loaded) {
        // The placement is stored in the ad as its screen, and showing and validating find the map
        // entry by it. An ad loaded for "menu" is held under "menu".
        ad = interstitials_[placement] = std::make_shared<PreparedAd>();
        ad->screen = placement;
    }
    // The report may be of another placement than the one asked for; the manager then ignores it.
    if (const PrepareCallback callback = pendingInterstitial_)
        safeCall(services_.engine.events(), callback, ad);
}

PreparedAdPtr ZMChartboost::getPreparedInterstitial(const std::string& placement) {
    const auto held = interstitials_.find(placement);
    return held == interstitials_.end() ? nullptr : held->second;
}

void ZMChartboost::displayInterstitial(const PreparedAdPtr& ad, const std::string&) {
    // The key comes from the ad itself, not from the placement argument. An ad already shown has
    // no entry left, so showing it again does nothing.
    const std::string placement = ad ? ad->screen.value_or("") : "";
    if (!extension_ || !interstitials_.contains(placement))
        return;
    installBackKeyHandler();
    extension_->showInterstitial(placement);
    interstitials_.erase(placement);
}

bool ZMChartboost::validateCache(const PreparedAdPtr& ad) {
    const std::string placement = ad ? ad->screen.value_or("") : "";
    // Without an extension or an ad there is nothing to check, and the answer is true.
    if (!extension_ || !ad || extension_->hasInterstitialReady(placement))
        return true;
    // Dropping the stale entry makes the next `prepareInterstitial` ask the extension again
    // instead of handing out this ad.
    interstitials_.erase(placement);
    return false;
}

void ZMChartboost::prepareIncentivizedInterstitial(PrepareCallback callback) {
    if (!extension_ && !rewarded_.held())
        return callback(nullptr);
    rewarded_.prepare(std::move(callback), [this] { extension_->cacheIncentivizedInterstitial(); });
}

void ZMChartboost::showIncentivizedInterstitial(const PreparedAdPtr& video, RewardCallback callback) {
    // The slot gets the reward callback before the view opens; if it refuses the video, the back
    // key stays with the game.
    if (!extension_ || !rewarded_.show(video, std::move(callback)))
        return;
    installBackKeyHandler();
    extension_->showIncentivizedInterstitial();
}

void ZMChartboost::showMoreGames() {
    if (!extension_)
        return;
    installBackKeyHandler();
    // Armed anew for each show, before the extension is called, so a failure of this show gets
    // through.
    failureArmed_ = true;
    extension_->showMoreGames();
}

void ZMChartboost::enableMoreGamesCache() {
    if (extension_)
        extension_->enableMoreGamesCache();
}

} // namespace mw::zm
