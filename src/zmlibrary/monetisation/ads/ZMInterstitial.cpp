/*
 * Keeps ads cached for named placements and decides on each request whether one is shown.
 * Placements wait in queue_ and are fetched one at a time by a waterfall; each ad found is offered
 * to the placements in use, so several caches may hold the same ad. showInterstitial shows from
 * the cache, then from what the networks hold themselves, or else leaves a mark that makes
 * onCached show the ad later. Nothing new is fetched while an ad is on screen; closing it, or a
 * long absence of the app, gets the queue going again.
 */
#include "zmlibrary/monetisation/ads/ZMInterstitial.h"

#include "base/Json.h"
#include "base/Random.h"
#include "engine/system/EventBus.h"
#include "engine/time/WallClock.h"
#include "zmlibrary/core/util/SafeCall.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/documents/StoredShape.h"

#include <fmt/format.h>

#include <set>

namespace mw::zm {
namespace {

constexpr std::string_view kDefaultScreen = "defaultScreen";
constexpr double kDefaultScreenProbability = 0.3;
constexpr AdWaterfall::Limits kLimits{.tryNext = 5s, .prepare = 15s};
/// Some networks never tell that their ad was closed.
constexpr Seconds kOnScreenReset = 15s;
constexpr Seconds kClosedAfterAbsence = 30s;
constexpr Seconds kRevalidateAfterAbsence = 8h;

} // namespace

ZMInterstitial::ZMInterstitial(const StorageServices& services, NetworkLoader& loader,
                               std::function<bool()> isVideoOnScreen)
    : services_(services), isVideoOnScreen_(std::move(isVideoOnScreen)),
      roster_(services.engine, loader, AdType::Interstitial,
              {.interstitial = {{.close = [this] { onClosed(); },
                                 .invalidate = [this](const PreparedAdPtr& ad) { onInvalidated(ad); }}}}),
      waterfall_(services, kLimits), timers_(services.timers),
      info_(services.tableToDisk, services.engine.events(), "ZMInterstitialInfo.json",
            StoredShape::record({{"showCount", StoredShape::count()}})),
      suspendedAt_(services.engine.wallClock().now()),
      systemEvents_(services.engine.events().listen<SystemEvent>(
          [this](const SystemEvent& event) { onSystemEvent(event); })) {}

std::vector<PlacementNetwork> ZMInterstitial::getAvailableNetworks() {
    return {{"dummyInterstitial"},
            {"chartboost"},
            {"playhaven"},
            {"mopub"},
            {"vungle"},
            {"mmedia"},
            {"smaato"},
            {"applovin"},
            {"inmobi"},
            {"adx-1"},
            {"adx-2"},
            {"mobilecore"},
            {"startapp"},
            {"leadbolt"},
            {"vmax"},
            {"adcolony"},
            {"supersonic"}};
}

void ZMInterstitial::addScreensInfo(PlacementInfos infos) {
    const PlacementInfo defaults{.prob = kDefaultScreenProbability, .initialLoadPriority = -1};
    // True when the configuration does not name the default screen. The implied one is then
    // neither preloaded nor filled until a request falls back to it.
    const bool defaultIsImplied = infos.emplace(kDefaultScreen, defaults).second;

    std::vector<Placement*> preload;
    for (const auto& [name, info] : infos) {
        Placement placement{
            .name = name,
            .info = info,
            .cache = AdCache(roster_.orderingFor(name, info.networks.value_or(getAvailableNetworks()))),
            .inUse = name != kDefaultScreen || !defaultIsImplied};
        // The queue and the timers keep pointers to placements, so their addresses must stay valid
        // once they are added.
        Placement& added = placements_.emplace(name, std::move(placement)).first->second;
        if (info.initialLoadPriority >= 0)
            preload.push_back(&added);
    }
    // Lower priorities load first, and equal ones keep their order. This has to be settled before
    // enqueueing, because the first enqueue may start a fetch at once.
    std::ranges::stable_sort(preload, {},
                             [](const Placement* each) { return each->info.initialLoadPriority; });
    for (Placement* placement : preload)
        enqueue(*placement);
}

bool ZMInterstitial::showInterstitial(std::string_view name) {
    // Counts every request, even one refused further down. With showAfterCalls at 3, requests 1 to
    // 3 are refused and the fourth goes on to the other checks.
    if (countRequest() <= config_.showAfterCalls)
        return refuse("Still skipping calls");
    if (isOnScreen())
        return refuse("Interstitial currently on screen, ignoring call");
    if (isVideoOnScreen_())
        return refuse("Incentivized interstitial currently on screen, ignoring call");
    Placement* const placement = find(name);
    if (!placement)
        return refuse("Unknown screen, ZMInterstitial not configurated");

    // Lifts an earlier ignorePendingInterstitial for this placement, and brings an implied default
    // screen into use.
    placement->displayable = placement->inUse = true;
    if (!passesCutOff(*placement))
        return false;
    if (placement->cache.ready())
        return decideOnDisplay(*placement);
    // An ad held by a network goes up directly, without the draw against prob that decideOnDisplay
    // makes.
    if (const PreparedAdPtr held = heldByNetworks(*placement)) {
        show(held, *placement);
    } else {
        // The true returned below then means that a fetch was requested, not that an ad is certain
        // to appear.
        placement->showWhenCached = true;
        enqueue(*placement);
    }
    return true;
}

void ZMInterstitial::ignorePendingInterstitial() {
    // Fetches carry on and still fill the caches; decideOnDisplay just refuses to show their ads
    // until the placement is requested again.
    for (auto& [name, placement] : placements_)
        placement.displayable = false;
}

PreparedAdPtr ZMInterstitial::hasInterstitialReady(std::string_view name) {
    const Placement* const placement = find(name);
    return placement ? placement->cache.ready() : nullptr;
}

void ZMInterstitial::printDebugInformation() const {
    Console& console = services_.engine.console();
    console.print("screensCache");
    for (const auto& [name, placement] : placements_) {
        if (placement.inUse)
            console.print(name + ": ");
        for (const PreparedAdPtr& ad : placement.cache.ads())
            console.print(fmt::format("\t[{} - {}/{}]", fmt::ptr(ad.get()), ad->network->name(),
                                      ad->screen.value_or("")));
    }
}

ZMInterstitial::Placement* ZMInterstitial::find(std::string_view name) {
    // An unknown name falls back to the default screen; null means that no placements have been
    // added yet.
    const auto found = placements_.find(placements_.contains(name) ? name : kDefaultScreen);
    return found == placements_.end() ? nullptr : &found->second;
}

double ZMInterstitial::countRequest() {
    const auto count = std::int64_t{1} + intAt(info_.data(), "showCount").value_or(0);
    info_.data()["showCount"] = count;
    // Saved on each request, so the count carries over from one launch to the next.
    info_.save();
    return static_cast<double>(count);
}

bool ZMInterstitial::refuse(std::string_view reason) const {
    services_.engine.console().print(fmt::format("ZMAds :: WARNING :: {}", reason));
    return false;
}

bool ZMInterstitial::passesCutOff(const Placement& placement) {
    const Milliseconds now = services_.engine.time();
    // Passing restarts the period even if no ad appears afterwards, while a refusal leaves it
    // alone. With a cut-off of 60 s and a pass at 0 s, a request at 50 s is refused and one at 60
    // s passes. Placements that ignore the cut-off still restart it for the others.
    if (lastAttempt_ && !placement.info.ignoreCutOff && now - *lastAttempt_ < config_.cutOffTimer)
        return false;
    lastAttempt_ = now;
    return true;
}

PreparedAdPtr ZMInterstitial::heldByNetworks(Placement& placement) const {
    for (AdNetwork* network : placement.cache.ordering().getOrderedNetworkList()) {
        PreparedAdPtr ad;
        safeCall(services_.engine.events(),
                 [&] { ad = network->module().getPreparedInterstitial(placement.name); });
        if (ad) {
            // Showing the ad and logging it both go through this field.
            ad->network = network;
            return ad;
        }
    }
    return nullptr;
}

bool ZMInterstitial::decideOnDisplay(Placement& placement) {
    if (!placement.displayable)
        return refuse("Display aborted due to ignore pending");
    // Checked again because this may run from a timer, after another ad has come up. With prob
    // 0.3, a draw of 0.29 shows the ad and one of 0.3 does not.
    if (isOnScreen() || services_.engine.random().unit() >= placement.info.prob)
        return false;
    // Held in a local pointer, so the ad stays alive while show removes it from the caches.
    const PreparedAdPtr ad = placement.cache.ready();
    if (ad)
        show(ad, placement);
    return ad != nullptr;
}

void ZMInterstitial::show(const PreparedAdPtr& ad, Placement& placement) {
    if (services_.config.debug)
        services_.engine.console().print("ZMAds :: Will show interstitial for network: " +
                                         ad->network->name());
    services_.notifications.notify(kZMWillBlockUI);
    // Set before the network is called, so that a close reported within the call is not
    // overwritten afterwards.
    onScreen_ = ad->network;
    onScreenReset_ = timers_.schedule(kOnScreenReset, [this] { onScreen_ = nullptr; });
    safeCall(services_.engine.events(),
             [&] { ad->network->module().displayInterstitial(ad, placement.name); });
    // The ad may sit in several caches, and must not be shown again from another placement.
    removeFromCaches(ad);
    // While the ad is up these only line up; onClosed starts the queue.
    enqueue(placement);
    enqueueEmptyPlacements();
}

void ZMInterstitial::enqueue(Placement& placement) {
    // The placement being fetched stays at the front until onCached, so it is not queued twice
    // either.
    if (std::ranges::find(queue_, &placement) == queue_.end())
        queue_.push_back(&placement);
    runQueue();
}

void ZMInterstitial::enqueueEmptyPlacements() {
    for (auto& [name, placement] : placements_)
        if (placement.inUse && !placement.cache.ready())
            enqueue(placement);
}

void ZMInterstitial::runQueue() {
    if (caching_ || queue_.empty() || isOnScreen())
        return;
    caching_ = true;
    cache(*queue_.front());
}

void ZMInterstitial::cache(Placement& placement) {
    // Going on from a timer keeps the queue out of the networks' own calls.
    const auto onDone = [this](bool success) { timers_.after(0ms, [this, success] { onCached(success); }); };
    // A placement with prob 0 would lose every draw, so no ad is fetched for it.
    if (placement.info.prob == 0)
        return onDone(false);
    const AdNetworks& networks = placement.cache.ordering().generateNewOrderedNetworkList();
    if (networks.empty())
        return onDone(refuse("No networks configured for " + placement.name));

    const auto prepare = [name = placement.name](AdNetworkModule& network, auto callback) {
        network.prepareInterstitial(name, std::move(callback));
    };
    waterfall_.run(networks, {.prepare = prepare,
                              .placement = placement.name,
                              .onAd = [this](const PreparedAdPtr& ad) { addToCaches(ad); },
                              .onDone = onDone});
}

void ZMInterstitial::onCached(bool success) {
    // The front is still the placement that was fetched: others join at the back, and this is
    // where entries leave.
    Placement& placement = *queue_.front();
    queue_.pop_front();
    // The mark is cleared on failure as well, so a failed fetch drops the waiting show.
    if (std::exchange(placement.showWhenCached, false) && success)
        timers_.after(0ms, [this, &placement] { decideOnDisplay(placement); });
    caching_ = false;
    runQueue();
}

void ZMInterstitial::addToCaches(const PreparedAdPtr& ad) {
    for (auto& [name, placement] : placements_)
        if (placement.inUse)
            placement.cache.offer(ad, name);
}

void ZMInterstitial::removeFromCaches(const PreparedAdPtr& ad) {
    for (auto& [name, placement] : placements_)
        placement.cache.remove(ad);
}

void ZMInterstitial::onClosed() {
    if (services_.config.debug && onScreen_)
        services_.engine.console().print("ZMAds :: Received didClose for network: " + onScreen_->name());
    // Cleared before the notification, so a listener may show the next ad straight away; the queue
    // then waits for that one.
    onScreen_ = nullptr;
    onScreenReset_.cancel();
    safeCall(services_.engine.events(),
             [this] { services_.notifications.notify(kZMInterstitialClosedEvent); });
    timers_.after(0ms, [this] { runQueue(); });
}

void ZMInterstitial::onInvalidated(const PreparedAdPtr& ad) {
    removeFromCaches(ad);
    enqueueEmptyPlacements();
}

void ZMInterstitial::onSystemEvent(const SystemEvent& event) {
    const WallTime now = services_.engine.wallClock().now();
    if (event.type == SystemEvent::Type::Suspend)
        suspendedAt_ = now;
    if (event.type != SystemEvent::Type::Resume)
        return;
    // An absence of ten minutes closes an ad left on screen but keeps the caches; nine hours also
    // has them checked again. Without a suspend so far, the time runs from construction.
    if (now - suspendedAt_ > kClosedAfterAbsence && isOnScreen())
        onClosed();
    if (now - suspendedAt_ > kRevalidateAfterAbsence)
        revalidate();
}

void ZMInterstitial::revalidate() {
    // Collecting the ads first checks a shared one just once, and lets the caches change during
    // the loop below.
    std::set<PreparedAdPtr> ads;
    for (const auto& [name, placement] : placements_)
        ads.insert(placement.cache.ads().begin(), placement.cache.ads().end());
    for (const PreparedAdPtr& ad : ads) {
        // An ad stays cached only if its network confirms it; a call that yields no answer counts
        // as invalid.
        bool valid = false;
        safeCall(services_.engine.events(), [&] { valid = ad->network->module().validateCache(ad); });
        if (!valid)
            removeFromCaches(ad);
    }
    // Refills the placements in use that have no ad ready after the removals.
    enqueueEmptyPlacements();
}

} // namespace mw::zm
