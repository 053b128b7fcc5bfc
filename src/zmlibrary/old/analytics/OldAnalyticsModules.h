/// Makes the superseded analytics module known to the loader, as "ZMAnalytics-v1".
#pragma once

#include "zmlibrary/old/analytics/ZMAnalyticsv1.h"

namespace mw::zm {

void provideOldAnalyticsModules(const CoreServices& services, ZMAnalyticsv1::Config config);

} // namespace mw::zm
