#pragma once

#include "base/Json.h"
#include "zmlibrary/monetisation/ads/natives/NativeAdExtension.h"

#include <vector>

namespace mw {
class Engine;
}

namespace mw::test {

/// An ad network's native extension that writes down every call, keeps every callback for the test to make,
/// and says that it has an ad ready when the test says so.
class RecordingAdExtension : public zm::NativeAdExtension {
public:
    void init(const Json& settings) override { record("init", settings.dump()); }
    void setAutorefresh(bool enabled) override { record("setAutorefresh", enabled ? "true" : "false"); }

    void registerVideoCallbacks(Callback start, Callback stop) override;
    void registerBlockInterface(Callback callback) override {
        keep("registerBlockInterface", blockInterface, std::move(callback));
    }
    void registerBannerLoadedCallback(LoadedCallback callback) override {
        keep("registerBannerLoadedCallback", bannerLoaded, std::move(callback));
    }
    void registerInterstitialLoadedCallback(InterstitialLoadedCallback callback) override {
        keep("registerInterstitialLoadedCallback", interstitialLoaded, std::move(callback));
    }
    void registerInterstitialClosedCallback(Callback callback) override {
        keep("registerInterstitialClosedCallback", interstitialClosed, std::move(callback));
    }
    void registerIncentivizedInterstitialLoadedCallback(LoadedCallback callback) override {
        keep("registerIncentivizedInterstitialLoadedCallback", rewardedLoaded, std::move(callback));
    }
    void registerIncentivizedInterstitialClosedCallback(RewardCallback callback) override {
        keep("registerIncentivizedInterstitialClosedCallback", rewardedClosed, std::move(callback));
    }
    void registerMoreGamesClosedCallback(Callback callback) override {
        keep("registerMoreGamesClosedCallback", moreGamesClosed, std::move(callback));
    }
    void registerMoreGamesFailCallback(Callback callback) override {
        keep("registerMoreGamesFailCallback", moreGamesFailed, std::move(callback));
    }
    bool registerRemoveBackKeyListener(Callback callback) override {
        return offer("registerRemoveBackKeyListener", removeBackKeyListener, std::move(callback));
    }
    bool registerInterstitialInvalidatedCallback(Callback callback) override {
        return offer("registerInterstitialInvalidatedCallback", interstitialInvalidated, std::move(callback));
    }
    bool registerIncentivizedInterstitialInvalidatedCallback(Callback callback) override {
        return offer("registerIncentivizedInterstitialInvalidatedCallback", rewardedInvalidated,
                     std::move(callback));
    }

    void showBanner(const BannerRequest& request) override;
    void hideBanner() override { record("hideBanner"); }
    void cacheInterstitial(const std::string& placement) override { record("cacheInterstitial", placement); }
    bool hasInterstitialReady(const std::string& placement) override;
    void showInterstitial(const std::string& placement) override { record("showInterstitial", placement); }
    void cacheIncentivizedInterstitial() override { record("cacheIncentivizedInterstitial"); }
    bool hasIncentivizedInterstitialReady() override;
    void showIncentivizedInterstitial() override { record("showIncentivizedInterstitial"); }
    void showMoreGames() override { record("showMoreGames"); }
    bool enableMoreGamesCache() override;
    bool backKeyPressed() override;

    /// The names of the calls, in order, each followed by its argument where it has one.
    [[nodiscard]] std::vector<std::string> names() const;
    [[nodiscard]] bool called(std::string_view name) const;
    /// What the latest call of that name was given, as text; empty when there was none.
    [[nodiscard]] std::string argumentOf(std::string_view name) const;
    [[nodiscard]] Json initSettings() const;

    struct Call {
        std::string name;
        std::string argument;
    };
    std::vector<Call> calls;
    BannerRequest lastBanner;

    /// Its answers.
    bool interstitialReady = false;
    bool rewardedReady = false;
    /// Whether it offers the operations that it need not.
    bool offersAll = true;

    Callback videoStarted, videoStopped, blockInterface, interstitialClosed, moreGamesClosed, moreGamesFailed,
        removeBackKeyListener, interstitialInvalidated, rewardedInvalidated;
    LoadedCallback bannerLoaded, rewardedLoaded;
    InterstitialLoadedCallback interstitialLoaded;
    RewardCallback rewardedClosed;

private:
    void record(std::string name, std::string argument = {}) {
        calls.push_back({std::move(name), std::move(argument)});
    }
    template <class Kept>
    void keep(std::string name, Kept& slot, Kept callback) {
        record(std::move(name));
        slot = std::move(callback);
    }
    bool offer(std::string name, Callback& slot, Callback callback) {
        if (offersAll)
            keep(std::move(name), slot, std::move(callback));
        return offersAll;
    }
};

/// A recording extension for each of the networks, and a factory that makes recording instances.
struct RecordingAdExtensions {
    /// Installs them among the engine's extensions.
    static RecordingAdExtensions& installIn(Engine& engine);

    /// The extension of that module name, such as "ZMNInMobi", or the instance "ZMNAdX-1".
    [[nodiscard]] RecordingAdExtension& operator[](const std::string& name) const;

    std::shared_ptr<zm::NativeAdExtensions> registry;
    std::map<std::string, std::shared_ptr<RecordingAdExtension>, std::less<>> extensions;
    int instances = 0;
};

} // namespace mw::test
