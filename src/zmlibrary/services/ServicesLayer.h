#pragma once

#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/services/ZMLocalNotifications.h"

namespace mw::zm {

struct ServicesConfig {
    ZMLocalNotificationsConfig localNotifications{};
};

/// Owns the services at the top of the library.
class ServicesLayer {
public:
    ServicesLayer(const MonetisationServices& below, ServicesConfig config);

    [[nodiscard]] const LibraryServices& services() const { return services_; }

private:
    ZMLocalNotifications localNotifications_;
    LibraryServices services_;
};

} // namespace mw::zm
