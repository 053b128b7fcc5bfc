/// Makes the superseded analytics module known to the loader, as "ZMAnalytics-v1".
#pragma once

#include "zmlibrary/old/analytics/ZMAnalyticsV1.h"

namespace mw::zm {

void provideOldAnalyticsModules(const CoreServices& services, ZMAnalyticsV1::Config config);

} // namespace mw::zm
