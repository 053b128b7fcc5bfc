/*
 * Builds the ad system, catalogue and shop on the layer below, and bundles references to them.
 * Members are built in declared order, so products_ must stay ahead of shop_, and all of them
 * ahead of services_.
 */
#include "zmlibrary/monetisation/MonetisationLayer.h"

#include "zmlibrary/monetisation/ads/natives/NativeAdBridge.h"
#include "zmlibrary/monetisation/ads/networks/DummyNetworks.h"
#include "zmlibrary/monetisation/ads/plugins/PluginAds.h"

namespace mw::zm {

MonetisationLayer::MonetisationLayer(const AnalyticsServices& below, MonetisationConfig config)
    : nativeInfo_(below), ads_(below, std::move(config.ads)), products_(below, std::move(config.products)),
      shop_(below, products_), services_{below, ads_, products_, shop_} {
    provideDummyNetworks(below);
    provideNativeAdBridges(below, nativeInfo_);
    providePluginAds(below, nativeInfo_);
}

} // namespace mw::zm
