/// The bridge of the network whose interstitials and rewarded videos are one and the same video.
#pragma once

#include "zmlibrary/monetisation/ads/AdNetworkModule.h"
#include "zmlibrary/monetisation/ads/AdTimers.h"
#include "zmlibrary/monetisation/ads/natives/NativeAdExtension.h"

namespace mw::zm {

struct AnalyticsServices;

/// Both managers get the same object for the one video that the extension holds. When one of them shows it,
/// or the extension drops it, the bridge withdraws it from the other (or from both) through their
/// invalidation callbacks, before the call returns. Its prepares always answer on a later tick.
class ZMVungle final : public AdNetworkModule {
public:
    explicit ZMVungle(const AnalyticsServices& services);

    bool init(const Json& networkParams, const AdCallbacks& callbacks) override;
    [[nodiscard]] bool isAvailable() const override { return extension_ != nullptr; }

    void prepareInterstitial(const std::string& placement, PrepareCallback callback) override;
    [[nodiscard]] PreparedAdPtr getPreparedInterstitial(const std::string&) override { return current(); }
    void displayInterstitial(const PreparedAdPtr& ad, const std::string& placement) override;
    [[nodiscard]] bool validateCache(const PreparedAdPtr& ad) override;

    void prepareIncentivizedInterstitial(PrepareCallback callback) override;
    [[nodiscard]] PreparedAdPtr getPreparedIncentivizedInterstitial() override { return current(); }
    void showIncentivizedInterstitial(const PreparedAdPtr& video, RewardCallback callback) override;

private:
    /// Which manager has used the video; that one needs no word of it.
    enum class Use { None, Interstitial, IncentivizedInterstitial };

    /// The video held, or a new object for the one that the extension has ready.
    [[nodiscard]] PreparedAdPtr current();
    void answerLater(PrepareCallback callback);
    void use(Use use);

    const AnalyticsServices& services_;
    std::shared_ptr<NativeAdExtension> extension_;
    bool initialised_ = false;

    std::function<void()> close_;
    AdCallbacks::Invalidate invalidateInterstitial_;
    AdCallbacks::Invalidate invalidateRewarded_;
    PreparedAdPtr video_;
    RewardCallback closed_;
    AdTimers timers_;
};

} // namespace mw::zm
