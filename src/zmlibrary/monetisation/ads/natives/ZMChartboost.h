/// The bridge of the one network with interstitials bound to placements, rewarded videos and a more-games
/// page.
#pragma once

#include "base/Signal.h"
#include "zmlibrary/monetisation/ads/natives/BridgeSupport.h"

#include <map>

namespace mw::zm {

struct AnalyticsServices;

/// While one of the network's full-screen views is up, as far as the extension reports their closing, the
/// back key goes to the extension and to no screen of the game. One handler serves all three views.
class ZMChartboost final : public AdNetworkModule {
public:
    explicit ZMChartboost(const AnalyticsServices& services);

    bool init(const Json& networkParams, const AdCallbacks& callbacks) override;
    [[nodiscard]] bool isAvailable() const override { return extension_ != nullptr; }

    void prepareInterstitial(const std::string& placement, PrepareCallback callback) override;
    [[nodiscard]] PreparedAdPtr getPreparedInterstitial(const std::string& placement) override;
    void displayInterstitial(const PreparedAdPtr& ad, const std::string& placement) override;
    [[nodiscard]] bool validateCache(const PreparedAdPtr& ad) override;

    void prepareIncentivizedInterstitial(PrepareCallback callback) override;
    [[nodiscard]] PreparedAdPtr getPreparedIncentivizedInterstitial() override { return rewarded_.held(); }
    void showIncentivizedInterstitial(const PreparedAdPtr& video, RewardCallback callback) override;

    /// `close` or `fail` follows; a failure is passed on once for each show.
    void showMoreGames() override;
    void enableMoreGamesCache() override;

private:
    void registerCallbacks(const AdCallbacks& callbacks);
    void onInterstitialLoaded(bool loaded, const std::string& placement);
    void installBackKeyHandler();
    void removeBackKeyHandler() { backKeyHandler_.reset(); }

    const AnalyticsServices& services_;
    std::shared_ptr<NativeAdExtension> extension_;
    bool initialised_ = false;

    PrepareCallback pendingInterstitial_;
    std::map<std::string, PreparedAdPtr, std::less<>> interstitials_;
    RewardedSlot rewarded_;

    Subscription backKeyHandler_;
    bool failureArmed_ = false;
};

} // namespace mw::zm
