/*
 * Fills a cache of ads for each placement through one shared waterfall, and turns a ready ad into
 * a view on request. `addScreensInfo` creates the placements and starts their first fetch; each
 * `createNative` for a known placement then asks for the next. An ad that arrives is offered to
 * every cache.
 */
#include "zmlibrary/monetisation/ads/ZMNativeAd.h"

#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/util/SafeCall.h"

namespace mw::zm {
namespace {

constexpr Milliseconds kTimeToTryNext = 5s;
constexpr Milliseconds kPrepareTimeLimit = 15s;

} // namespace

ZMNativeAd::ZMNativeAd(const CoreServices& services, NetworkLoader& loader)
    : services_(services), roster_(services.engine, loader, AdType::Native, {}),
      waterfall_(services, {.tryNext = kTimeToTryNext, .prepare = kPrepareTimeLimit}) {}

void ZMNativeAd::addScreensInfo(const PlacementInfos& infos) {
    for (const auto& [name, info] : infos) {
        AdCache cache(roster_.orderingFor(name, info.networks.value_or(std::vector<PlacementNetwork>())));
        // A name given again keeps its existing cache, since `emplace` does not replace.
        cacheScreen(name, placements_.emplace(name, Placement{std::move(cache)}).first->second);
    }
}

std::shared_ptr<Node> ZMNativeAd::createNative(const std::string& placement, const Json& params) {
    const auto found = placements_.find(placement);
    if (found == placements_.end()) {
        warn("Unknown screen " + placement);
        return nullptr;
    }
    std::shared_ptr<Node> view;
    if (const PreparedAdPtr ad = found->second.cache.ready()) {
        safeCall(services_.engine.events(),
                 [&] { view = ad->network->module().createNative(ad, placement, params); });
        // The same ad may sit in several caches, and left there it would be handed out twice.
        for (auto& [name, each] : placements_)
            each.cache.remove(ad);
    }
    cacheScreen(placement, found->second);
    return view;
}

void ZMNativeAd::cacheScreen(const std::string& name, Placement& placement) {
    if (placement.filling)
        return;
    const AdNetworks& networks = placement.cache.ordering().generateNewOrderedNetworkList();
    // Returns before `filling` is set, so a later call can try again.
    if (networks.empty())
        return warn("No networks configured for " + name);

    // Set before `run`, so that an `onDone` arriving within that call is not overwritten.
    placement.filling = true;
    const auto prepare = [name](AdNetworkModule& network, auto callback) {
        network.prepareNative(name, std::move(callback));
    };
    const auto onAd = [this](const PreparedAdPtr& ad) {
        for (auto& [eachName, each] : placements_)
            each.cache.offer(ad, eachName);
    };
    // `onDone` may hold the placement by reference because map elements do not move.
    waterfall_.run(networks,
                   {.prepare = prepare, .placement = name, .onAd = onAd, .onDone = [&placement](bool) {
                        placement.filling = false;
                    }});
}

void ZMNativeAd::warn(const std::string& warning) const {
    services_.engine.console().print("ZMAds - ZMNativeAd :: WARNING :: " + warning);
}

} // namespace mw::zm
