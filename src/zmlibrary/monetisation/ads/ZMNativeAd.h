/// Keeps native ads ready for each placement.
#pragma once

#include "zmlibrary/monetisation/ads/AdCache.h"
#include "zmlibrary/monetisation/ads/AdWaterfall.h"
#include "zmlibrary/monetisation/ads/NetworkRoster.h"

namespace mw::zm {

class ZMNativeAd {
public:
    ZMNativeAd(const CoreServices& services, NetworkLoader& loader);

    [[nodiscard]] static std::vector<std::string> getAvailableNetworks() { return {"pubnative"}; }

    void addNetwork(const NetworkEntry& entry) { roster_.addNetwork(entry); }
    /// Starts fetching an ad for each placement.
    void addScreensInfo(const PlacementInfos& infos);

    /// Uses up a ready ad, or gives null; either way the next one is fetched.
    [[nodiscard]] std::shared_ptr<Node> createNative(const std::string& placement, const Json& params);

private:
    struct Placement {
        AdCache cache;
        bool filling = false;
    };

    void cacheScreen(const std::string& name, Placement& placement);
    void warn(const std::string& warning) const;

    const CoreServices& services_;
    NetworkRoster roster_;
    AdWaterfall waterfall_;
    std::map<std::string, Placement> placements_;
};

} // namespace mw::zm
