#pragma once

#include "zmlibrary/monetisation/MonetisationServices.h"
#include "zmlibrary/monetisation/ads/ZMAds.h"
#include "zmlibrary/monetisation/ads/natives/ZMNativeInfo.h"
#include "zmlibrary/monetisation/shop/ZMProducts.h"
#include "zmlibrary/monetisation/shop/ZMShop.h"

namespace mw::zm {

struct MonetisationConfig {
    std::optional<ZMAdsConfig> ads{};
    std::optional<ZMProductsConfig> products{};
};

/// Owns the ad system, the catalogue and the shop. Building it asks for the ad document, and makes the
/// library's ad networks known to the module loader; the document names them no sooner than the next frame.
class MonetisationLayer {
public:
    MonetisationLayer(const AnalyticsServices& below, MonetisationConfig config);

    [[nodiscard]] const MonetisationServices& services() const { return services_; }
    [[nodiscard]] const ZMNativeInfo& nativeInfo() const { return nativeInfo_; }

private:
    ZMNativeInfo nativeInfo_;
    ZMAds ads_;
    ZMProducts products_;
    ZMShop shop_;
    MonetisationServices services_;
};

} // namespace mw::zm
