/// An ad network's wall of other apps.
#pragma once

#include "zmlibrary/monetisation/ads/AdTimers.h"
#include "zmlibrary/monetisation/ads/NetworkRoster.h"

namespace mw::zm {

struct StorageServices;

class ZMAdsMoreGames {
public:
    ZMAdsMoreGames(const StorageServices& services, NetworkLoader& loader);

    [[nodiscard]] static std::vector<std::string> getAvailableNetworks() { return {"chartboost"}; }

    /// Any preloading waits at least a tick, so it reaches the networks that are added after this.
    void setConfiguration(const MoreGamesConfig& config);
    void addNetwork(const NetworkEntry& entry) { roster_.addNetwork(entry); }

    [[nodiscard]] bool hasMoreGamesNetwork() const;
    /// Without a network nothing is shown or posted.
    void showMoreGames();

private:
    void preload();
    void onClosed();
    void onFailed();

    const StorageServices& services_;
    NetworkRoster roster_;
    AdTimers timers_;
};

} // namespace mw::zm
