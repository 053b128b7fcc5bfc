/*
 * Builds the order in which networks are asked. The constructor sorts the networks once by
 * backfill priority, and each draw then puts one network chosen by weight in front of that sorted
 * rest. Weights and priorities come from the settings of the ad type, with those of the placement
 * on top.
 */
#include "zmlibrary/monetisation/ads/NetworkOrdering.h"

#include "zmlibrary/core/ZMMath.h"

#include <algorithm>

namespace mw::zm {

AdNetwork* drawByWeight(Random& random, const AdNetworks& networks, AdType type,
                        const std::string& placement) {
    std::vector<WeightedEntry<AdNetwork*>> candidates;
    for (AdNetwork* network : networks)
        if (const double weight = network->getConfiguration(type, placement).weight.value_or(0); weight > 0)
            candidates.push_back({network, weight});
    return drawNumberFromDistribution(random, candidates).value_or(nullptr);
}

NetworkOrdering::NetworkOrdering(Random& random, AdType networkType, std::string screenName,
                                 AdNetworks networks)
    : random_(random), networkType_(networkType), screenName_(std::move(screenName)),
      networks_(std::move(networks)) {
    // The sort is stable, so networks of equal priority keep the order they were given in.
    // priorityOf reads the type and screen name, which must be set by now.
    std::ranges::stable_sort(networks_, {}, [this](const AdNetwork* network) { return priorityOf(network); });
    generateNewOrderedNetworkList();
}

const AdNetworks& NetworkOrdering::generateNewOrderedNetworkList() {
    ordered_.clear();
    AdNetwork* const first = drawByWeight(random_, networks_, networkType_, screenName_);
    if (first)
        ordered_.push_back(first);
    // With priorities A 2, B 1 and C 0, a draw of C gives C, B, A, and a draw of A gives A, B. So
    // priority 0 keeps a network out of the backfill but not out of the draw.
    for (AdNetwork* network : networks_)
        if (network != first && priorityOf(network) > 0)
            ordered_.push_back(network);
    return ordered_;
}

bool NetworkOrdering::hasNetwork(const AdNetwork* network) const {
    return std::ranges::find(networks_, network) != networks_.end();
}

PreparedAdPtr NetworkOrdering::firstOf(const std::vector<PreparedAdPtr>& ads) const {
    // The outer loop runs over the networks, so their order decides and not that of the ads.
    for (const AdNetwork* network : ordered_)
        for (const PreparedAdPtr& ad : ads)
            if (ad->network == network)
                return ad;
    return nullptr;
}

double NetworkOrdering::priorityOf(const AdNetwork* network) const {
    return network->getConfiguration(networkType_, screenName_).backfillPriority.value_or(0);
}

} // namespace mw::zm
