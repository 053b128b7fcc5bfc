/*
 * Runs banner requests as a small state machine around request_, which is set from the moment a
 * network is asked until its answer has been dealt with. Answers and the timeout both arrive in
 * onAnswer, which leads to onLoaded or onFailed; from there the next step is cycling, a waiting
 * show or a backfill. Hiding during a request only marks it, and the mark is acted on when the
 * answer comes.
 */
#include "zmlibrary/monetisation/ads/ZMBanner.h"

#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/util/SafeCall.h"

namespace mw::zm {
namespace {

constexpr Milliseconds kBannerLoadTimeoutTime = 15s;
/// Keeps the hide, and the show that follows it, out of the failing network's own call.
constexpr Milliseconds kFailureDelay = 1ms;

double priorityOf(const AdNetwork* network) {
    return network->getConfiguration(AdType::Banner).backfillPriority.value_or(0);
}

} // namespace

ZMBanner::ZMBanner(const CoreServices& services, NetworkLoader& loader)
    : services_(services),
      roster_(services.engine, loader, AdType::Banner, {.banner = {{[this] { onBlockUI(); }}}}),
      timers_(services.timers) {}

void ZMBanner::setDebugMode(bool enabled) {
    if (enabled)
        roster_.restrictToDummy("dummyBanner");
    else
        roster_.liftRestriction();
}

void ZMBanner::showBanner(const std::optional<std::string>& networkName) {
    // The dummy wins even over a name given by the caller. A null result is passed on, and show
    // reports it.
    AdNetwork* const network =
        roster_.dummy() ? roster_.dummy()
        : networkName   ? roster_.find(*networkName)
                        : drawByWeight(services_.engine.random(), roster_.networks(), AdType::Banner);
    // A later show takes the place of one that waits.
    if (request_)
        request_->showAfter = network;
    else
        show(network);
}

void ZMBanner::hideBanner() {
    if (request_) {
        // The request stays in place until its answer. After show A, hide, show B, an answer that
        // A has loaded hides A and then shows B.
        request_->canceled = true;
        request_->showAfter.reset();
    }
    cycle_.cancel();
    if (AdNetwork* const network = std::exchange(active_, nullptr))
        hide(*network);
}

void ZMBanner::show(AdNetwork* network) {
    if (!network)
        return services_.engine.console().print(
            "ZMAds :: Warning : Trying to display banner from unavailable network or no network enabled");
    const auto answer = [this, network](bool loaded) { onAnswer(*network, loaded); };
    // Set before the network is called, since an answer given within the call would otherwise find
    // no request and be dropped.
    request_ = Request{.network = network,
                       .timeout = timers_.schedule(kBannerLoadTimeoutTime, [answer] { answer(false); })};
    active_ = network;
    safeCall(services_.engine.events(), [&] { network->module().showBanner(position_, anchor_, answer); });
}

void ZMBanner::hide(AdNetwork& network) const {
    safeCall(services_.engine.events(), [&] { network.module().hideBanner(); });
}

void ZMBanner::onAnswer(AdNetwork& network, bool loaded) {
    if (!request_ || request_->network != &network || request_->failed) {
        // The turn has gone to another network, whose banner this answer must not disturb.
        if (loaded)
            services_.engine.console().print(
                "ZMBanner :: Warning :: Somehow reached an unreachable state (late response)");
    } else if (loaded) {
        onLoaded();
    } else {
        // Keeps request_ occupied during the delay: a second answer is ignored, and a show that
        // comes meanwhile waits in showAfter. onFailed relies on request_ still being set.
        request_->failed = true;
        timers_.after(kFailureDelay, [this] { onFailed(); });
    }
}

void ZMBanner::onLoaded() {
    const Request request = *std::exchange(request_, {});
    usedBackfill_.clear();
    if (request.canceled) {
        // The earlier hide came before the banner had loaded, so the network is told again.
        hide(*request.network);
        if (request.showAfter)
            show(*request.showAfter);
    } else if (config_.cyclingPeriod > 0s) {
        cycle_ = timers_.schedule(config_.cyclingPeriod, [this] {
            hideBanner();
            showBanner();
        });
    }
}

void ZMBanner::onFailed() {
    // Taken out before hideBanner, which would otherwise mark this request as canceled and drop
    // its showAfter.
    const Request request = *std::exchange(request_, {});
    hideBanner();
    if (request.showAfter)
        show(*request.showAfter);
    else if (!request.canceled)
        backfill(request.network);
}

// Takes the lowest positive priority not yet spent; 0 or unset opts out, and a tie goes to the
// earlier network. With A at 1, B at 2, C at 0 and A drawn first, failures lead to B, then A once
// more, then to the end, where the list is cleared.
void ZMBanner::backfill(const AdNetwork* failed) {
    AdNetwork* next = nullptr;
    for (AdNetwork* network : roster_.networks()) {
        const bool spent =
            network == failed || std::ranges::find(usedBackfill_, network) != usedBackfill_.end();
        if (!spent && priorityOf(network) > 0 && (!next || priorityOf(network) < priorityOf(next)))
            next = network;
    }
    if (!next)
        return usedBackfill_.clear();
    usedBackfill_.push_back(next);
    show(next);
}

void ZMBanner::onBlockUI() {
    // Cycling starts again with the next banner that loads.
    cycle_.cancel();
    services_.notifications.notify(kZMWillBlockUI);
}

} // namespace mw::zm
