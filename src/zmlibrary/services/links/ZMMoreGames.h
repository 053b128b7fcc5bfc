#pragma once

#include "zmlibrary/services/ServiceConfigs.h"

#include <memory>

namespace mw {
struct PageRequest;
}

namespace mw::zm {

class ZMContentWebview;
struct LibraryServices;

/// Shows the maker's other games: an ad network's wall where there is one, else the maker's page.
class ZMMoreGames {
public:
    ZMMoreGames(const LibraryServices& services, std::optional<ZMMoreGamesConfig> config);

    /// Notifies `kMoreGamesOpenedNotification` now and `kMoreGamesClosedNotification` at the end.
    /// A page that is still open is closed first.
    void open(std::optional<std::string> url = {});

private:
    bool mayLoad(ZMContentWebview& view, const PageRequest& request) const;

    const LibraryServices& services_;
    ZMMoreGamesConfig config_;
    std::weak_ptr<ZMContentWebview> view_;
};

} // namespace mw::zm
