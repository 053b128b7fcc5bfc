#pragma once

#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/services/ServiceConfigs.h"
#include "zmlibrary/services/ZMContents/BlockedVersionConfig.h"
#include "zmlibrary/services/ZMLocalNotifications.h"
#include "zmlibrary/services/prompts/ZMInteraction.h"

namespace mw::zm {

struct ServicesConfig {
    ZMLinksConfig links{};
    ZMInteractionConfig interactions{};
    ZMRatingConfig rating{};
    std::optional<ZMMoreGamesConfig> moreGames{};
    ZMLocalNotificationsConfig localNotifications{};
    ZMFBConfig fb{};
    ZMInterAppCommunicationConfig siblingGames{};
    /// Shared with those games; see `ZMDataAuth`.
    std::string sealingKey{};
    BlockedVersionDefaults blockedVersion{};
};

/// Owns the services at the top of the library, and makes its prompts and contents known to the loader.
class ServicesLayer {
public:
    ServicesLayer(const MonetisationServices& below, ServicesConfig config);
    ~ServicesLayer();

    [[nodiscard]] const LibraryServices& services() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace mw::zm
