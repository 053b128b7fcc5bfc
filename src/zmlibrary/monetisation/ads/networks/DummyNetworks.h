/// Three networks that stand in for real ones and never fail: a grey banner, a grey interstitial and a
/// five-second countdown in place of a rewarded video.
#pragma once

namespace mw::zm {

struct AnalyticsServices;

/// Makes them known to the module loader.
void provideDummyNetworks(const AnalyticsServices& services);

} // namespace mw::zm
