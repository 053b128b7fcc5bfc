/*
 * Fetches rewarded videos through a waterfall into a cache, plays one on request and fetches again
 * once it has ended. readyOrFill is the common way in for asking and showing: it hands out a
 * cached video or starts a fetch. The pending state of onScreenReset_ serves as the on-screen
 * flag, and fill does nothing while it is set or while a fetch is running. Regular interstitials
 * are consulted too, so that the two kinds do not overlap.
 */
#include "zmlibrary/monetisation/ads/ZMIncentivizedInterstitial.h"

#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/util/SafeCall.h"
#include "zmlibrary/monetisation/ads/ZMInterstitial.h"

#include <fmt/format.h>

namespace mw::zm {
namespace {

constexpr AdWaterfall::Limits kLimits{.tryNext = 30s, .prepare = 240s};
/// Some networks never tell that their video has ended.
constexpr Seconds kOnScreenReset = 60s;
constexpr Milliseconds kRefusalDelay = 10ms;

} // namespace

ZMIncentivizedInterstitial::ZMIncentivizedInterstitial(const CoreServices& services, NetworkLoader& loader,
                                                       ZMInterstitial& interstitials)
    : services_(services), interstitials_(interstitials),
      roster_(services.engine, loader, AdType::IncentivizedInterstitial,
              {.incentivizedInterstitial = {{[this](const PreparedAdPtr& video) { onInvalidated(video); }}}}),
      waterfall_(services, kLimits), timers_(services.timers) {}

void ZMIncentivizedInterstitial::setup() {
    cache_.emplace(NetworkOrdering(services_.engine.random(), AdType::IncentivizedInterstitial,
                                   "IncentivizedScreen", roster_.networks()));
    fill();
}

void ZMIncentivizedInterstitial::showIncentivizedInterstitial(Callback callback) {
    if (isOnScreen() || interstitials_.isOnScreen()) {
        warn(isOnScreen() ? "Incentivized interstitial currently on screen, ignoring call"
                          : "Interstitial currently on screen, ignoring call");
        // The refusal is answered from a timer, so the callback does not run inside the caller's
        // own call.
        timers_.after(kRefusalDelay, [callback = std::move(callback)] { callback(false); });
    } else if (!cache_) {
        // Here, and when no video is ready, the callback is dropped without an answer.
        warn("Incentivzed interstitial not configured, ignoring call");
    } else if (const PreparedAdPtr video = readyOrFill()) {
        play(video, std::move(callback));
    }
}

PreparedAdPtr ZMIncentivizedInterstitial::readyOrFill() {
    if (!cache_)
        return nullptr;
    PreparedAdPtr video = cache_->ready();
    if (!video)
        fill();
    return video;
}

void ZMIncentivizedInterstitial::fill() {
    if (loading_ || isOnScreen())
        return;
    const AdNetworks& networks = cache_->ordering().generateNewOrderedNetworkList();
    if (networks.empty())
        return warn("No networks configured for incentivizedInterstitial");

    // Set before the waterfall starts, so that a result delivered within the call is not
    // overwritten. onDone clears it on success and failure alike; after a failure, the next
    // request for a video tries again.
    loading_ = true;
    const auto onAd = [this](const PreparedAdPtr& video) {
        cache_->add(video);
        services_.notifications.notify(kZMAdsIncentivizedInterstitialLoaded);
    };
    waterfall_.run(networks, {.prepare = &AdNetworkModule::prepareIncentivizedInterstitial,
                              .onAd = onAd,
                              .onDone = [this](bool) { loading_ = false; }});
}

void ZMIncentivizedInterstitial::play(const PreparedAdPtr& video, Callback callback) {
    // An interstitial that is still on its way must not come up over the video, or after it.
    interstitials_.ignorePendingInterstitial();
    AdNetwork& network = *video->network;
    if (services_.config.debug)
        services_.engine.console().print("ZMAds :: Will show incentivized interstitial for network: " +
                                         network.name());
    // The handler is empty because only pending() matters. It starts before the removal, so a
    // listener to the unavailable notification that asks for an offer cannot start a fetch under
    // the video.
    onScreenReset_ = timers_.schedule(kOnScreenReset, [] {});
    remove(video);

    // However often a network answers, one video earns one reward.
    const auto onAnswer = [this, &network,
                           waiting = std::make_shared<Callback>(std::move(callback))](bool completed) {
        // Copies of this lambda share the one callback, and it is emptied before it runs, so a
        // second or nested answer finds nothing. An answer that comes after the 60 s reset is
        // still passed on.
        if (const Callback answer = std::exchange(*waiting, {})) {
            // Goes before the answer, so the callback already finds the screen free.
            onEnded(network, completed);
            answer(completed);
        }
    };
    safeCall(services_.engine.events(),
             [&] { network.module().showIncentivizedInterstitial(video, onAnswer); });
}

void ZMIncentivizedInterstitial::onEnded(const AdNetwork& network, bool completed) {
    if (services_.config.debug)
        services_.engine.console().print(
            fmt::format("ZMAds :: Received incentivized interstitial callback from '{}' with {}'",
                        network.name(), completed));
    // Has to precede the fill, which is refused while the timer is pending. The zero delay keeps
    // the new fetch out of the network's own callback.
    onScreenReset_.cancel();
    timers_.after(0ms, [this] { fill(); });
}

bool ZMIncentivizedInterstitial::remove(const PreparedAdPtr& video) {
    if (!cache_ || !cache_->remove(video))
        return false;
    // The notification marks the last cached video leaving, whether it was played or became
    // invalid.
    if (cache_->ads().empty())
        services_.notifications.notify(kZMAdsIncentivizedInterstitialUnavailable);
    return true;
}

void ZMIncentivizedInterstitial::onInvalidated(const PreparedAdPtr& video) {
    // A video that was not cached, such as one already playing, leaves the stock unchanged and
    // needs no new fetch.
    if (remove(video))
        fill();
}

void ZMIncentivizedInterstitial::warn(std::string_view warning) const {
    services_.engine.console().print(fmt::format("ZMAds :: WARNING :: {}", warning));
}

} // namespace mw::zm
