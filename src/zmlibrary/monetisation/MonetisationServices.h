#pragma once

#include "zmlibrary/analytics/AnalyticsServices.h"

namespace mw::zm {

class ZMAds;
class ZMProducts;
class ZMShop;

/// Ads and the shop, with everything of the layers below.
struct MonetisationServices : AnalyticsServices {
    ZMAds& ads;
    ZMProducts& products;
    ZMShop& shop;
};

} // namespace mw::zm
