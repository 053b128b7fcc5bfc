#include "zmlibrary/old/analytics/OldAnalyticsModules.h"

#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/ZMRequire.h"

namespace mw::zm {

void provideOldAnalyticsModules(const CoreServices& services, ZMAnalyticsv1::Config config) {
    services.modules.provide<ZMAnalyticsv1>(ZMAnalyticsv1::kModulePath,
                                            [&services, config = std::move(config)] {
                                                return std::make_shared<ZMAnalyticsv1>(services, config);
                                            });
}

} // namespace mw::zm
