#pragma once

#include "zmlibrary/monetisation/ads/NetworkLoader.h"

namespace mw {
class Random;
}

namespace mw::zm {

using AdNetworks = std::vector<AdNetwork*>;

/// One of the networks, with a chance in proportion to its weight; null when no weight is above 0.
[[nodiscard]] AdNetwork* drawByWeight(Random& random, const AdNetworks& networks, AdType type,
                                      const std::string& placement = {});

/// The order in which the networks of one ad type and placement are asked: one drawn by weight, then those
/// of the others whose backfill priority is above 0, the lowest first.
class NetworkOrdering {
public:
    /// Draws the first list.
    NetworkOrdering(Random& random, AdType networkType, std::string screenName, AdNetworks networks);

    const AdNetworks& generateNewOrderedNetworkList();
    /// The list of the latest draw.
    [[nodiscard]] const AdNetworks& getOrderedNetworkList() const { return ordered_; }
    [[nodiscard]] bool hasNetwork(const AdNetwork* network) const;

    /// Of these ads, the one whose network comes first in the latest list; null when none is in it.
    [[nodiscard]] PreparedAdPtr firstOf(const std::vector<PreparedAdPtr>& ads) const;

private:
    [[nodiscard]] double priorityOf(const AdNetwork* network) const;

    Random& random_;
    AdType networkType_;
    std::string screenName_;
    AdNetworks networks_;
    AdNetworks ordered_;
};

} // namespace mw::zm
