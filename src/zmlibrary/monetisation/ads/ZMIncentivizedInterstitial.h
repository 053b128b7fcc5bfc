/// Keeps a rewarded video ready, and shows it when the player accepts an offer.
#pragma once

#include "zmlibrary/monetisation/ads/AdCache.h"
#include "zmlibrary/monetisation/ads/AdWaterfall.h"
#include "zmlibrary/monetisation/ads/NetworkRoster.h"

namespace mw::zm {

class ZMInterstitial;

class ZMIncentivizedInterstitial {
public:
    using Callback = AdNetworkModule::RewardCallback;

    ZMIncentivizedInterstitial(const CoreServices& services, NetworkLoader& loader,
                               ZMInterstitial& interstitials);

    [[nodiscard]] static std::vector<std::string> getAvailableNetworks() {
        return {
            "dummyIncentivizedInterstitial", "vungle", "applovin", "chartboost", "adcolony", "supersonic"};
    }

    /// Configuration, in this order; `setup` starts fetching the first video.
    void enableDebugMode() { roster_.restrictToDummy("dummyIncentivizedInterstitial"); }
    void addNetwork(const NetworkEntry& entry) { roster_.addNetwork(entry); }
    void setup();

    /// Asking while no video is ready starts fetching one.
    [[nodiscard]] bool hasOfferAvailable() { return readyOrFill() != nullptr; }
    /// Answers false shortly when another full-screen ad is up, and not at all when no video is ready.
    void showIncentivizedInterstitial(Callback callback);
    [[nodiscard]] bool isOnScreen() const { return onScreenReset_.pending(); }

private:
    [[nodiscard]] PreparedAdPtr readyOrFill();
    void fill();
    void play(const PreparedAdPtr& video, Callback callback);
    void onEnded(const AdNetwork& network, bool completed);
    /// False when it was not cached.
    bool remove(const PreparedAdPtr& video);
    void onInvalidated(const PreparedAdPtr& video);
    void warn(std::string_view warning) const;

    const CoreServices& services_;
    ZMInterstitial& interstitials_;
    NetworkRoster roster_;
    AdWaterfall waterfall_;
    AdTimers timers_;
    /// From `setup` on.
    std::optional<AdCache> cache_;
    bool loading_ = false;
    /// Runs for as long as a video counts as on screen.
    PausableTimerHandle onScreenReset_;
};

} // namespace mw::zm
