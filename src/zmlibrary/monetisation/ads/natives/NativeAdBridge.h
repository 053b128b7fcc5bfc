/// The bridges from the ad managers to the maker's native extensions, one network each.
#pragma once

#include "base/Signal.h"
#include "zmlibrary/monetisation/ads/AdNetworkModule.h"
#include "zmlibrary/monetisation/ads/AdTimers.h"
#include "zmlibrary/monetisation/ads/natives/BridgeSupport.h"

#include <map>

namespace mw::zm {

struct AnalyticsServices;
class ZMNativeInfo;

/// How the bridge of one network differs from the others; the table of them is in the source.
struct NativeAdBridgeRow;

/// Without its extension a bridge refuses every manager, and every ad. It becomes initialised at the first
/// `init` that finds the extension and the network's settings sound, and never goes back; later calls only
/// hand the extension the new manager's callbacks. It keeps one waiting callback of each kind, so a second
/// request for an ad replaces the first one's callback.
class NativeAdBridge final : public AdNetworkModule {
public:
    /// Looks for the network's extension among those that the host has registered.
    NativeAdBridge(const AnalyticsServices& services, const ZMNativeInfo& nativeInfo,
                   const NativeAdBridgeRow& row);
    /// For a network that runs an instance of its extension per name.
    NativeAdBridge(const AnalyticsServices& services, const ZMNativeInfo& nativeInfo,
                   const NativeAdBridgeRow& row, std::shared_ptr<NativeAdExtension> extension);

    bool init(const Json& networkParams, const AdCallbacks& callbacks) override;
    [[nodiscard]] bool isAvailable() const override { return extension_ != nullptr; }

    void showBanner(Vec2 position, AnchorPoint anchor, BannerCallback callback) override;
    void hideBanner() override;

    void prepareInterstitial(const std::string& placement, PrepareCallback callback) override;
    [[nodiscard]] PreparedAdPtr getPreparedInterstitial(const std::string& placement) override;
    void displayInterstitial(const PreparedAdPtr& ad, const std::string& placement) override;
    [[nodiscard]] bool validateCache(const PreparedAdPtr& ad) override;

    void prepareIncentivizedInterstitial(PrepareCallback callback) override;
    [[nodiscard]] PreparedAdPtr getPreparedIncentivizedInterstitial() override { return rewarded_.held(); }
    void showIncentivizedInterstitial(const PreparedAdPtr& video, RewardCallback callback) override;

private:
    void registerCallbacks(const AdCallbacks& callbacks);
    void checkSettings(const Json& networkParams);
    void setUpExtension(const Json& networkParams);
    [[nodiscard]] bool hasAdvertisingId();

    /// The name that the extension knows the placement by; empty where interstitials serve every placement.
    [[nodiscard]] std::string nativePlacement(const std::string& placement) const;
    /// The key under which an interstitial of that placement is held.
    [[nodiscard]] std::string heldKey(const std::string& placement) const;
    [[nodiscard]] std::string heldKey(const PreparedAdPtr& ad) const;
    void onInterstitialLoaded(bool loaded, const std::string& nativeName);

    const AnalyticsServices& services_;
    const ZMNativeInfo& nativeInfo_;
    const NativeAdBridgeRow& row_;
    std::shared_ptr<NativeAdExtension> extension_;
    bool initialised_ = false;

    std::optional<std::string> bannerId_, interstitialId_;
    Size bannerSize_{};
    std::optional<std::string> bannerSizeName_;
    BannerCallback pendingBanner_;

    PrepareCallback pendingInterstitial_;
    std::map<std::string, PreparedAdPtr> interstitials_;
    /// The placements as asked, by their names in lower case.
    std::map<std::string, std::string> placementNames_;

    RewardedSlot rewarded_;

    bool removesBackKeyHandler_ = false;
    Subscription backKeyHandler_;
    AdTimers timers_;
};

/// Makes the bridges known to the module loader, under the paths that `NetworkLoader` has for them.
void provideNativeAdBridges(const AnalyticsServices& services, const ZMNativeInfo& nativeInfo);

} // namespace mw::zm
