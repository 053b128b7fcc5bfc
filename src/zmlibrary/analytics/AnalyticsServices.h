#pragma once

#include "zmlibrary/zmskeleton/SkeletonServices.h"

namespace mw::zm {

class ZMAnalytics;

/// Analytics, with everything of the layers below.
struct AnalyticsServices : SkeletonServices {
    ZMAnalytics& analytics;
};

} // namespace mw::zm
