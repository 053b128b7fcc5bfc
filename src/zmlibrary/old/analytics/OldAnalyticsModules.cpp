#include "zmlibrary/old/analytics/OldAnalyticsModules.h"

#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/ZMRequire.h"

namespace mw::zm {

void provideOldAnalyticsModules(const CoreServices& services, ZMAnalyticsV1::Config config) {
    services.modules.provide<ZMAnalyticsV1>(ZMAnalyticsV1::kModulePath,
                                            [&services, config = std::move(config)] {
                                                return std::make_shared<ZMAnalyticsV1>(services, config);
                                            });
}

} // namespace mw::zm
