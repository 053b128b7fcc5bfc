/*
 * Fetches the ad document at construction, hands its settings and networks to one manager for each
 * kind of ad, and passes the requests of screens on to those managers. Data flows from init
 * through onDocument to configure, which runs only for a document that parses. The banner is
 * tracked by showingBanner_, which hideBanner clears for interstitials and suspensions too. The
 * no-ads credit is checked twice: when networks are added, and again in the requests that depend
 * on it.
 */
#include "zmlibrary/monetisation/ads/ZMAds.h"

#include "base/Json.h"
#include "engine/net/Http.h"
#include "engine/system/EventBus.h"
#include "engine/web/WebView.h"
#include "zmlibrary/analytics/AnalyticsServices.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/core/util/SafeCall.h"
#include "zmlibrary/monetisation/ads/ZMAdsMoreGames.h"
#include "zmlibrary/monetisation/ads/ZMBanner.h"
#include "zmlibrary/monetisation/ads/ZMIncentivizedInterstitial.h"
#include "zmlibrary/monetisation/ads/ZMInterstitial.h"
#include "zmlibrary/monetisation/ads/ZMNativeAd.h"
#include "zmlibrary/storage/ZMCredits.h"

#include <fmt/format.h>

namespace mw::zm {
namespace {

/// Many times what a document with every network needs, and too little to hold up a frame.
constexpr std::size_t kMaxDocumentSize = 64 << 10;

} // namespace

// The loader comes first because the managers take a reference to it, and members are destroyed in
// reverse order, so it outlives them. The interstitial's lambda reads rewarded, which is built
// after it, so it must not be called during construction.
struct ZMAds::Managers {
    explicit Managers(const StorageServices& services)
        : loader(services.modules), banner(services, loader),
          interstitial(services, loader, [this] { return rewarded.isOnScreen(); }),
          rewarded(services, loader, interstitial), native(services, loader), moreGames(services, loader) {}

    NetworkLoader loader;
    ZMBanner banner;
    ZMInterstitial interstitial;
    ZMIncentivizedInterstitial rewarded;
    ZMNativeAd native;
    ZMAdsMoreGames moreGames;
};

ZMAds::ZMAds(const AnalyticsServices& services, std::optional<ZMAdsConfig> config)
    : services_(services), config_(std::move(config)), managers_(std::make_unique<Managers>(services)),
      suspensions_(services.engine.events().listen<SystemEvent>([this](const SystemEvent& event) {
          // This also clears showingBanner_, so the banner stays away after the suspension until a
          // screen asks for it again.
          if (event.type == SystemEvent::Type::Suspend)
              hideBanner();
      })) {
    init();
}

ZMAds::~ZMAds() = default;

void ZMAds::init() {
    // A missing config and a store without a url end the same way: an error hit is sent and no
    // document is requested.
    const auto url = config_ ? services_.store.indexTable(config_->urls, defaultMappings::ads) : std::nullopt;
    if (!url)
        return services_.analytics.sendErrorHit(
            fmt::format("Missing ads url for store '{}'.", services_.store.currentStoreName()));
    // The size limit is 64 << 10, which is 65536 bytes. The handler captures this, so the
    // subscription is kept as a member.
    download_ = services_.engine.http().request({.url = *url, .maxReplySize = kMaxDocumentSize},
                                                [this](const HttpReply& reply) { onDocument(reply); });
}

void ZMAds::onDocument(const HttpReply& reply) {
    Console& console = services_.engine.console();
    // An empty body counts as a failed download, so the parser isn't given one.
    if (!reply.ok() || reply.body.empty())
        console.print("ZMAds :: Error ::  Download of ads information failed");
    else if (const auto document = AdDocument::parse(reply.body))
        configure(*document);
    else
        console.print("ZMAds :: Error :: Ad info response contained invalid json");
}

void ZMAds::configure(const AdDocument& document) {
    Managers& managers = *managers_;
    // Needs both the document's debug flag and a build setting that permits dummies; the flag
    // alone changes nothing.
    if (document.debug && allowsDummies()) {
        services_.engine.console().print("ZMAds :: Warning ::  Using Dummy Ads !!!");
        managers.banner.setDebugMode(true);
        managers.interstitial.enableDebugMode();
        managers.rewarded.enableDebugMode();
    }
    managers.banner.setConfiguration(document.banner);
    managers.interstitial.setConfiguration(document.interstitial);
    if (document.hasIncentivizedConfig)
        services_.engine.console().print("Nothing for now");
    managers.moreGames.setConfiguration(document.moreGames);

    for (const NetworkEntry& entry : document.networks)
        addNetwork(entry);
    if (document.interstitials)
        managers.interstitial.addScreensInfo(*document.interstitials);
    managers.rewarded.setup();
    if (document.native)
        managers.native.addScreensInfo(*document.native);
}

void ZMAds::addNetwork(const NetworkEntry& entry) {
    // Videos and the wall come only when the player asks for them, so the credit leaves them alone.
    const bool showsAds = !hasNoAdsCredits();
    // The credit is read while the document is being applied. One that is gained later doesn't
    // remove networks; the "IfNoCredits" requests catch that case.
    if (showsAds) {
        managers_->banner.addNetwork(entry);
        managers_->interstitial.addNetwork(entry);
    }
    managers_->moreGames.addNetwork(entry);
    managers_->rewarded.addNetwork(entry);
    if (showsAds)
        managers_->native.addNetwork(entry);
    if (entry.alert)
        services_.engine.console().print("alert network");
    if (entry.sound)
        services_.engine.console().print("sound network");
}

bool ZMAds::allowsDummies() const {
    // In a debug configuration, dummies are ruled out only when the game runs on a simulator and
    // disableDummyOnSimulator is set. config_ is read without a check because a document arrives
    // only if init found a config.
    return services_.config.debug && !(services_.platform.simulator && config_->disableDummyOnSimulator);
}

bool ZMAds::hasNoAdsCredits() const {
    // Without a config or a credit name the answer is false. adsAreOn tests config_ as well, so a
    // missing config doesn't turn ads on there.
    return config_ && !config_->noAdsCredit.empty() && services_.credits.getCredits(config_->noAdsCredit) > 0;
}

bool ZMAds::showInterstitial(std::string_view placement) {
    // The banner goes first and isn't restored here, even when no interstitial can be shown.
    hideBanner();
    return managers_->interstitial.showInterstitial(placement);
}

bool ZMAds::showInterstitialIfNoCredits(std::string_view placement) {
    // The short circuit leaves a visible banner alone when the request is refused.
    return adsAreOn() && showInterstitial(placement);
}

void ZMAds::ignorePendingInterstitial() {
    managers_->interstitial.ignorePendingInterstitial();
}

PreparedAdPtr ZMAds::hasInterstitialReadyForScreen(std::string_view placement) const {
    return managers_->interstitial.hasInterstitialReady(placement);
}

bool ZMAds::hasIncentivizedOfferAvailable() {
    return managers_->rewarded.hasOfferAvailable();
}

std::vector<std::string_view> ZMAds::getIncentivizedOfferTypesAvaible() {
    // Uses the same check as a direct question, so listing the types can also start fetching a
    // video.
    if (hasIncentivizedOfferAvailable())
        return {kZMAdsIncentivizedInterstitialType};
    return {};
}

void ZMAds::showIncentivizedOffer(std::function<void(bool)> callback, std::string_view offerType,
                                  std::string_view reward) {
    // A missing callback or an empty type throws, while an unknown type returns without calling
    // back.
    if (!callback)
        throw Error("ZMAds :: Error :: showIncentivizedInterstitial requires a callback function");
    if (offerType.empty())
        throw Error("ZMAds :: Error must specify and incentivedOffer type");
    if (offerType != kZMAdsIncentivizedInterstitialType)
        return;
    // The label is formatted now because reward is only a view, and its text may be gone by the
    // time the video ends.
    managers_->rewarded.showIncentivizedInterstitial(
        [this, callback = std::move(callback), label = fmt::format("Reward : {}", reward)](bool completed) {
            // The event is sent before the callback runs, so it is recorded whatever the callback
            // does.
            services_.analytics.sendEventHit(
                "ZM-Ads", completed ? "Accepted and Watched Ad" : "Accepted and Skipped Ad", label);
            safeCall(services_.engine.events(), [&] { callback(completed); });
        });
}

void ZMAds::showBanner() {
    // The exchange returns the old flag, so a second request doesn't reach the manager. The flag
    // says that a banner was asked for, not that an ad has arrived.
    if (!std::exchange(showingBanner_, true))
        managers_->banner.showBanner();
}

void ZMAds::showBannerIfNoCredits() {
    if (adsAreOn())
        showBanner();
}

void ZMAds::hideBanner() {
    // Does nothing while no banner is asked for, so other methods can call it without checking
    // first.
    if (std::exchange(showingBanner_, false))
        managers_->banner.hideBanner();
}

void ZMAds::setBannerPosition(Vec2 position) {
    managers_->banner.setBannerPosition(position);
    // A banner in use is hidden and shown again after the manager has the new position. hideBanner
    // must come first: it clears the flag, without which showBanner would do nothing.
    if (showingBanner_) {
        hideBanner();
        showBanner();
    }
}

void ZMAds::setBannerAnchorPoint(AnchorPoint point) {
    managers_->banner.setAnchorPoint(point);
}

std::shared_ptr<Node> ZMAds::createNative(std::string_view placement, const Json* params) {
    // Null params become an empty object, so the manager is always given a JSON value.
    return managers_->native.createNative(std::string(placement), params ? *params : Json::object());
}

std::shared_ptr<Node> ZMAds::createNativeIfNoCredits(std::string_view placement, const Json* params) {
    // Refusal and the lack of a ready ad both give null, so callers need only one check.
    return adsAreOn() ? createNative(placement, params) : nullptr;
}

bool ZMAds::hasMoreGamesNetwork() const {
    return managers_->moreGames.hasMoreGamesNetwork();
}

void ZMAds::showMoreGames() {
    managers_->moreGames.showMoreGames();
}

void ZMAds::showFullWebView(const Bounds& frame, const std::string& url) {
    // Closes an earlier view first, since fullWebView_ can follow only one and hideFull would lose
    // track of the other.
    hideFull();
    const auto view = WebPopup::open(services_.engine, {.area = frame});
    // Only a weak reference is kept, so this object doesn't hold a closed view in memory. The
    // local pointer keeps the view alive for the request below.
    fullWebView_ = view;
    view->request(url);
}

void ZMAds::hideFull() {
    // When the view has already gone, lock gives null and nothing happens, so repeated calls do no
    // harm.
    if (const auto view = fullWebView_.lock())
        view->removeSelf();
}

} // namespace mw::zm
