#pragma once

#include "zmlibrary/analytics/AnalyticsServices.h"
#include "zmlibrary/analytics/ZMAnalytics.h"

namespace mw::zm {

/// Owns analytics, which has decided whether it collects by the time that the layer stands.
class AnalyticsLayer {
public:
    AnalyticsLayer(const SkeletonServices& below, const std::optional<ZMAnalyticsConfig>& config)
        : analytics_(below, config), services_{below, analytics_} {
        analytics_.initCollectingHits();
    }

    [[nodiscard]] const AnalyticsServices& services() const { return services_; }

private:
    ZMAnalytics analytics_;
    AnalyticsServices services_;
};

} // namespace mw::zm
