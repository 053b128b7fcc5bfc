/// The one entry through which screens ask for advertisements.
#pragma once

#include "base/Geometry.h"
#include "base/JsonFwd.h"
#include "base/Signal.h"
#include "zmlibrary/monetisation/ZMAdsConfig.h"
#include "zmlibrary/monetisation/ads/AdConstants.h"

namespace mw {
struct HttpReply;
class Node;
} // namespace mw

namespace mw::zm {

struct AdDocument;
struct AnalyticsServices;
struct NetworkEntry;
struct PreparedAd;

/// The remote ad document is fetched once for each launch. Until it arrives, and for good when it fails,
/// there are no ads. The requests that end in "IfNoCredits" are refused while the no-ads credit is held.
class ZMAds {
public:
    static constexpr AnchorPoint topLeft{0, 0}, topCenter{0.5, 0}, topRight{1, 0};
    static constexpr AnchorPoint centerLeft{0, 0.5}, center{0.5, 0.5}, centerRight{1, 0.5};
    static constexpr AnchorPoint bottomLeft{0, 1}, bottomCenter{0.5, 1}, bottomRight{1, 1};

    ZMAds(const AnalyticsServices& services, std::optional<ZMAdsConfig> config);
    ZMAds(const ZMAds&) = delete;
    ZMAds& operator=(const ZMAds&) = delete;
    ~ZMAds();

    [[nodiscard]] const std::optional<ZMAdsConfig>& config() const { return config_; }
    [[nodiscard]] bool hasNoAdsCredits() const;

    /// True when one was shown, or is being fetched in order to be shown. Hides the banner.
    bool showInterstitial(std::string_view placement);
    bool showInterstitialIfNoCredits(std::string_view placement);
    /// Keeps an interstitial that is still being fetched from appearing; for a screen that leaves.
    void ignorePendingInterstitial();
    /// Null when there is none.
    [[nodiscard]] std::shared_ptr<PreparedAd> hasInterstitialReadyForScreen(std::string_view placement) const;

    /// Asking while no video is ready starts fetching one.
    [[nodiscard]] bool hasIncentivizedOfferAvailable();
    [[nodiscard]] std::vector<std::string_view> getIncentivizedOfferTypesAvaible();
    /// Calls back at most once, with whether the reward was earned, and never when no video is ready. The
    /// answer may come after the caller has gone, so the callback must guard what it touches. `reward` names
    /// the prize to analytics.
    void showIncentivizedOffer(std::function<void(bool completed)> callback,
                               std::string_view offerType = kZMAdsIncentivizedInterstitialType,
                               std::string_view reward = "Unknown");

    void showBanner();
    void showBannerIfNoCredits();
    void hideBanner();
    /// Whether a banner has been asked for since the last hide, interstitial or suspension.
    [[nodiscard]] bool showingBanner() const { return showingBanner_; }
    void setBannerPosition(Vec2 position);
    void setBannerAnchorPoint(AnchorPoint point);

    /// A node for the caller to insert; null when no ad is ready. `params` is for the network.
    [[nodiscard]] std::shared_ptr<Node> createNative(std::string_view placement,
                                                     const Json* params = nullptr);
    [[nodiscard]] std::shared_ptr<Node> createNativeIfNoCredits(std::string_view placement,
                                                                const Json* params = nullptr);

    [[nodiscard]] bool hasMoreGamesNetwork() const;
    void showMoreGames();

    /// A web page in a frame of the content area, over the whole game, until `hideFull` or the back key.
    void showFullWebView(const Bounds& frame, const std::string& url);
    void hideFull();

private:
    struct Managers;

    void init();
    void onDocument(const HttpReply& reply);
    void configure(const AdDocument& document);
    void addNetwork(const NetworkEntry& entry);
    [[nodiscard]] bool allowsDummies() const;
    [[nodiscard]] bool adsAreOn() const { return config_ && !hasNoAdsCredits(); }

    const AnalyticsServices& services_;
    std::optional<ZMAdsConfig> config_;
    std::unique_ptr<Managers> managers_;
    bool showingBanner_ = false;
    std::weak_ptr<Node> fullWebView_;
    Subscription suspensions_;
    Subscription download_;
};

} // namespace mw::zm
