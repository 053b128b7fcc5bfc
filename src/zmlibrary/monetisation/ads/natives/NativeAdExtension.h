/// The maker's native extensions of the ad networks, which lie outside the game. The desktop has none; a port
/// or a test installs `NativeAdExtensions` among the engine's extensions.
#pragma once

#include "base/Geometry.h"
#include "base/JsonFwd.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mw::zm {

/// One network's extension. It accepts the registrations of callbacks before its own `init`, and delivers
/// every callback later, on the game's loop. An operation that it does not offer does nothing; those whose
/// offer matters answer false.
class NativeAdExtension {
public:
    using Callback = std::function<void()>;
    using LoadedCallback = std::function<void(bool loaded)>;
    /// The placement is that of the report, for networks that bind their interstitials to placements, and
    /// empty for the others.
    using InterstitialLoadedCallback = std::function<void(bool loaded, const std::string& placement)>;
    using RewardCallback = std::function<void(bool giveReward)>;

    /// Where a banner goes, in native units, and the facts that its network wants with it.
    struct BannerRequest {
        Vec2 position;
        std::optional<std::string> sizeName{};
        std::optional<bool> onPhone{};
        std::optional<std::string> bannerId{};

        friend bool operator==(const BannerRequest&, const BannerRequest&) = default;
    };

    virtual ~NativeAdExtension() = default;

    /// The settings are an object whose fields each network names for itself.
    virtual void init(const Json& settings) = 0;
    virtual void setAutorefresh(bool /*enabled*/) {}
    virtual void interstitialEnabled(bool /*enabled*/) {}

    virtual void registerVideoCallbacks(Callback /*start*/, Callback /*stop*/) {}
    virtual void registerBlockInterface(Callback) {}
    virtual void registerBannerLoadedCallback(LoadedCallback) {}
    virtual void registerInterstitialLoadedCallback(InterstitialLoadedCallback) {}
    virtual void registerInterstitialClosedCallback(Callback) {}
    virtual void registerIncentivizedInterstitialLoadedCallback(LoadedCallback) {}
    virtual void registerIncentivizedInterstitialClosedCallback(RewardCallback) {}
    virtual void registerMoreGamesClosedCallback(Callback) {}
    virtual void registerMoreGamesFailCallback(Callback) {}
    virtual void registerDidClickCallback(Callback) {}
    /// Its interstitial has gone, and with it the need of a back-key handler.
    virtual bool registerRemoveBackKeyListener(Callback) { return false; }
    /// The one video that it holds is gone.
    virtual bool registerInterstitialInvalidatedCallback(Callback) { return false; }
    virtual bool registerIncentivizedInterstitialInvalidatedCallback(Callback) { return false; }

    virtual void showBanner(const BannerRequest&) {}
    virtual void hideBanner() {}

    /// `placement` is empty for a network that does not bind its interstitials to placements.
    virtual void cacheInterstitial(const std::string& /*placement*/) {}
    [[nodiscard]] virtual bool hasInterstitialReady(const std::string& /*placement*/) { return false; }
    virtual void showInterstitial(const std::string& /*placement*/) {}

    virtual void cacheIncentivizedInterstitial() {}
    [[nodiscard]] virtual bool hasIncentivizedInterstitialReady() { return false; }
    virtual void showIncentivizedInterstitial() {}

    virtual void showMoreGames() {}
    virtual bool enableMoreGamesCache() { return false; }
    /// The back key, while one of the network's full-screen views is up.
    virtual bool backKeyPressed() { return false; }
};

/// Makes new instances of an extension for networks that run several, and names each for
/// `NativeAdExtensions`.
class NativeAdFactory {
public:
    virtual ~NativeAdFactory() = default;
    [[nodiscard]] virtual std::string newInstance() = 0;
};

/// The ad extensions that the host has registered, by module name, such as "ZMNInMobi".
class NativeAdExtensions {
public:
    void add(std::string name, std::shared_ptr<NativeAdExtension> extension) {
        extensions_[std::move(name)] = std::move(extension);
    }
    void addFactory(std::string name, std::shared_ptr<NativeAdFactory> factory) {
        factories_[std::move(name)] = std::move(factory);
    }

    /// Null when it is not registered.
    [[nodiscard]] std::shared_ptr<NativeAdExtension> find(std::string_view name) const {
        const auto found = extensions_.find(name);
        return found == extensions_.end() ? nullptr : found->second;
    }
    [[nodiscard]] std::shared_ptr<NativeAdFactory> findFactory(std::string_view name) const {
        const auto found = factories_.find(name);
        return found == factories_.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, std::shared_ptr<NativeAdExtension>, std::less<>> extensions_;
    std::map<std::string, std::shared_ptr<NativeAdFactory>, std::less<>> factories_;
};

} // namespace mw::zm
