/// All that the ad managers know of an ad network.
#pragma once

#include "base/Geometry.h"
#include "base/JsonFwd.h"
#include "zmlibrary/monetisation/ads/AdConstants.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace mw {
class Node;
}

namespace mw::zm {

class AdNetwork;

/// One ad that is ready. A network makes it, perhaps as a class of its own, and gets it back to show it.
struct PreparedAd {
    virtual ~PreparedAd() = default;

    /// The placement that it was prepared for; without one it serves every placement of its network.
    std::optional<std::string> screen;
    /// Set by the manager that accepts it.
    AdNetwork* network = nullptr;
};

using PreparedAdPtr = std::shared_ptr<PreparedAd>;

/// How a network reaches a manager unasked. Each manager fills in its own part.
struct AdCallbacks {
    /// That ad can no longer be shown, as when the other manager has shown an ad that the two share.
    using Invalidate = std::function<void(const PreparedAdPtr&)>;

    struct Banner {
        /// The banner is about to cover the game.
        std::function<void()> blockUI;
    };
    struct Interstitial {
        std::function<void()> close;
        Invalidate invalidate;
    };
    struct IncentivizedInterstitial {
        Invalidate invalidate;
    };
    struct MoreGames {
        std::function<void()> close;
        std::function<void()> fail;
    };

    std::optional<Banner> banner{};
    std::optional<Interstitial> interstitial{};
    std::optional<IncentivizedInterstitial> incentivizedInterstitial{};
    std::optional<MoreGames> moreGames{};
};

/// A network is provided to the module loader as this type, under the path that `NetworkLoader` has for its
/// name, and overrides the operations of the ad types that it serves. It may answer inside the call, late or
/// never; the managers keep their own time limits. What it throws is reported, and the game goes on.
class AdNetworkModule {
public:
    /// Gets null when no ad can be had.
    using PrepareCallback = std::function<void(PreparedAdPtr)>;
    using BannerCallback = std::function<void(bool loaded)>;
    using RewardCallback = std::function<void(bool completed)>;

    virtual ~AdNetworkModule() = default;

    /// A module with a separate network for each name, such as "adx-1" and "adx-2", gives it here.
    [[nodiscard]] virtual std::shared_ptr<AdNetworkModule> getInstance(const std::string& /*name*/) {
        return {};
    }

    /// Called by each manager that accepts the network: it sets itself up once, and keeps the callbacks of
    /// every call. True when it can serve.
    virtual bool init(const Json& networkParams, const AdCallbacks& callbacks) = 0;
    /// Whether its native extension is present.
    [[nodiscard]] virtual bool isAvailable() const { return true; }

    /// The anchor point of the banner goes to `position`, in content units.
    virtual void showBanner(Vec2 /*position*/, AnchorPoint, BannerCallback callback) { callback(false); }
    /// Also gives up a banner that is still loading.
    virtual void hideBanner() {}

    /// An ad that is already held is the answer at once.
    virtual void prepareInterstitial(const std::string& /*placement*/, PrepareCallback callback) {
        callback({});
    }
    [[nodiscard]] virtual PreparedAdPtr getPreparedInterstitial(const std::string& /*placement*/) {
        return {};
    }
    /// Shows the ad and forgets it; `close` follows.
    virtual void displayInterstitial(const PreparedAdPtr&, const std::string& /*placement*/) {}
    /// Asked after a long absence. An ad that can no longer be shown is forgotten.
    [[nodiscard]] virtual bool validateCache(const PreparedAdPtr&) { return true; }

    virtual void prepareIncentivizedInterstitial(PrepareCallback callback) { callback({}); }
    [[nodiscard]] virtual PreparedAdPtr getPreparedIncentivizedInterstitial() { return {}; }
    /// Shows the video and forgets it; answers when it ends.
    virtual void showIncentivizedInterstitial(const PreparedAdPtr&, RewardCallback) {}

    virtual void enableMoreGamesCache() {}
    /// `close` or `fail` follows.
    virtual void showMoreGames() {}

    virtual void prepareNative(const std::string& /*placement*/, PrepareCallback callback) { callback({}); }
    [[nodiscard]] virtual std::shared_ptr<Node>
    createNative(const PreparedAdPtr&, const std::string& /*placement*/, const Json& /*params*/) {
        return {};
    }
};

} // namespace mw::zm
