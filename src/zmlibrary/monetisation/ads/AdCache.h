#pragma once

#include "zmlibrary/monetisation/ads/NetworkOrdering.h"

#include <algorithm>

namespace mw::zm {

/// The ads that are ready for one placement, with the order of its networks.
class AdCache {
public:
    explicit AdCache(NetworkOrdering ordering) : ordering_(std::move(ordering)) {}

    [[nodiscard]] NetworkOrdering& ordering() { return ordering_; }
    [[nodiscard]] const std::vector<PreparedAdPtr>& ads() const { return ads_; }
    /// Null unless a network of the latest draw has an ad here.
    [[nodiscard]] PreparedAdPtr ready() const { return ordering_.firstOf(ads_); }

    void add(const PreparedAdPtr& ad) {
        if (std::find(ads_.begin(), ads_.end(), ad) == ads_.end())
            ads_.push_back(ad);
    }

    /// Adds an ad that was prepared for `placement`, or for none in particular by one of these networks.
    void offer(const PreparedAdPtr& ad, const std::string& placement) {
        if (ad->screen ? ad->screen == placement : ordering_.hasNetwork(ad->network))
            add(ad);
    }

    /// False when it was not here.
    bool remove(const PreparedAdPtr& ad) { return std::erase(ads_, ad) > 0; }

private:
    NetworkOrdering ordering_;
    std::vector<PreparedAdPtr> ads_;
};

} // namespace mw::zm
