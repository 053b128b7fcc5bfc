#include "zmlibrary/services/ServicesLayer.h"

namespace mw::zm {

ServicesLayer::ServicesLayer(const MonetisationServices& below, ServicesConfig config)
    : localNotifications_(below, std::move(config.localNotifications)), services_{below,
                                                                                  localNotifications_} {}

} // namespace mw::zm
