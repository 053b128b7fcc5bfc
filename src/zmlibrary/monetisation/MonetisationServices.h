#pragma once

#include "zmlibrary/analytics/AnalyticsServices.h"

namespace mw::zm {

class ZMAds;
class ZMNativeInfo;
class ZMProducts;
class ZMShop;

/// Ads and the shop, with everything of the layers below.
struct MonetisationServices : AnalyticsServices {
    const ZMNativeInfo& nativeInfo;
    ZMAds& ads;
    ZMProducts& products;
    ZMShop& shop;
};

} // namespace mw::zm
