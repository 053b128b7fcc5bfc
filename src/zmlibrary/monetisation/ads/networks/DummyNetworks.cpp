/*
 * Implements ad network modules that serve placeholder ads, with timers imitating load times. The
 * interstitial and video modules hand out `PreparedAd` tokens and hold them until they are shown,
 * while the banner is shown directly. Views are added to the engine's stage, and the full-screen
 * ones are then started; their close callbacks lead back to the manager. `provideDummyNetworks`
 * registers a factory under each network's name.
 */
#include "zmlibrary/monetisation/ads/networks/DummyNetworks.h"

#include "base/Random.h"
#include "zmlibrary/analytics/AnalyticsServices.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/monetisation/ads/AdTimers.h"
#include "zmlibrary/monetisation/ads/NetworkLoader.h"
#include "zmlibrary/monetisation/ads/networks/DummyAds.h"

namespace mw::zm {
namespace {

constexpr int kQuickestInterstitialMs = 1500;
constexpr int kSlowestInterstitialMs = 2500;
constexpr Milliseconds kVideoLoadTime = 2s;

class DummyNetwork : public AdNetworkModule {
public:
    explicit DummyNetwork(const AnalyticsServices& services)
        : services_(services), timers_(services.timers) {}

    bool init(const Json&, const AdCallbacks&) override { return true; }

protected:
    // Passes `services_` as the first constructor argument, ahead of those given. It only adds the
    // ad to the stage; a full-screen ad must still be started by the caller.
    template <class Ad, class... Args>
    std::shared_ptr<Ad> putOnTop(Args&&... args) {
        return services_.engine.stage().add<Ad>(services_, std::forward<Args>(args)...);
    }

    const AnalyticsServices& services_;
    AdTimers timers_;
};

class ZMDummyBanner final : public DummyNetwork {
public:
    using DummyNetwork::DummyNetwork;

    void showBanner(Vec2 position, AnchorPoint anchor, BannerCallback callback) override {
        const auto banner = putOnTop<DummyBanner>();
        // The banner's origin is its top left corner, so the anchor's share of its size is taken
        // off. An anchor of (0.5, 1) at (160, 480) puts the 320 by 50 banner at (0, 430).
        banner->setPosition(
            position - Vec2{anchor.dx * DummyBanner::kSize.width, anchor.dy * DummyBanner::kSize.height});
        banner_ = banner;
        callback(true);
    }

    void hideBanner() override {
        if (const auto banner = banner_.lock())
            banner->removeSelf();
    }

private:
    // Weak, because the stage owns the banner; hiding one that has already gone does nothing.
    std::weak_ptr<Node> banner_;
};

class ZMDummyInterstitial final : public DummyNetwork {
public:
    using DummyNetwork::DummyNetwork;

    bool init(const Json&, const AdCallbacks& callbacks) override {
        if (callbacks.interstitial)
            onClosed_ = callbacks.interstitial->close;
        return true;
    }

    // An ad already held for the placement is answered at once, within this call. Otherwise the
    // answer comes after a random 1.5 to 2.5 seconds, so callers must cope with both.
    void prepareInterstitial(const std::string& placement, PrepareCallback callback) override {
        if (const PreparedAdPtr held = getPreparedInterstitial(placement))
            return callback(held);
        const Milliseconds delay(
            services_.engine.random().integer(kQuickestInterstitialMs, kSlowestInterstitialMs));
        timers_.after(delay, [this, placement, callback = std::move(callback)] {
            const PreparedAdPtr ad = held_[placement] = std::make_shared<PreparedAd>();
            // `forget` finds the ad's entry by this name, so it must match the key in `held_`.
            ad->screen = placement;
            callback(ad);
        });
    }

    PreparedAdPtr getPreparedInterstitial(const std::string& placement) override {
        const auto held = held_.find(placement);
        return held == held_.end() ? nullptr : held->second;
    }

    // The ad must not be null, since `forget` reads its screen. It is dropped before the view
    // opens, so a manager asking during the display is not offered it again.
    void displayInterstitial(const PreparedAdPtr& ad, const std::string& placement) override {
        forget(ad);
        putOnTop<DummyInterstitial>(placement, onClosed_)->gameObject_start();
    }

    // No ad survives validation: it is dropped and reported as stale, so the placement has to be
    // prepared anew.
    bool validateCache(const PreparedAdPtr& ad) override {
        forget(ad);
        return false;
    }

private:
    void forget(const PreparedAdPtr& ad) { held_.erase(ad->screen.value_or("")); }

    std::function<void()> onClosed_;
    std::map<std::string, PreparedAdPtr> held_;
};

class ZMDummyIncentivizedInterstitial final : public DummyNetwork {
public:
    using DummyNetwork::DummyNetwork;

    void prepareIncentivizedInterstitial(PrepareCallback callback) override {
        if (held_)
            callback(held_);
        else if (!loading_.pending())
            loading_ = timers_.schedule(kVideoLoadTime, [this, callback = std::move(callback)] {
                held_ = std::make_shared<PreparedAd>();
                callback(held_);
            });
    }

    PreparedAdPtr getPreparedIncentivizedInterstitial() override { return held_; }

    // Only the held video is accepted. For any other the call returns without showing anything or
    // calling back.
    void showIncentivizedInterstitial(const PreparedAdPtr& video, RewardCallback callback) override {
        if (!held_ || video != held_)
            return;
        held_.reset();
        putOnTop<DummyVideo>([this, callback = std::move(callback)](bool watched) {
            // The reward is reported on a later tick, when the video's own `onStop` has finished.
            // `this` is used when the ad closes, so the module must outlive it.
            timers_.after(0ms, [callback, watched] { callback(watched); });
        })->gameObject_start();
    }

private:
    PreparedAdPtr held_;
    PausableTimerHandle loading_;
};

// The factory keeps a reference to `services`, which must stay alive for as long as modules can be
// created.
template <class Network>
void provide(const AnalyticsServices& services, std::string_view name) {
    services.modules.provide<AdNetworkModule>(NetworkLoader::modulePath(name),
                                              [&services] { return std::make_shared<Network>(services); });
}

} // namespace

void provideDummyNetworks(const AnalyticsServices& services) {
    provide<ZMDummyBanner>(services, "dummyBanner");
    provide<ZMDummyInterstitial>(services, "dummyInterstitial");
    provide<ZMDummyIncentivizedInterstitial>(services, "dummyIncentivizedInterstitial");
}

} // namespace mw::zm
