/*
 * Drives many native ad extensions through one bridge class, with a table row for each network
 * that holds what differs: its settings, banner sizes and the way its ads come to be ready.
 * `provideNativeAdBridges` registers the makers of the modules. `init` checks the settings, sets
 * up the extension and connects its loaded reports to the callbacks that the prepare and show
 * methods leave pending. An interstitial enters `interstitials_` when it is reported loaded and
 * leaves when it is displayed or found to be no longer ready; rewarded videos pass through
 * `RewardedSlot` instead.
 */
#include "zmlibrary/monetisation/ads/natives/NativeAdBridge.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/native/Extensions.h"
#include "zmlibrary/analytics/AnalyticsServices.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"
#include "zmlibrary/core/ZMConfigSelectorByStore.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/core/util/SafeCall.h"
#include "zmlibrary/monetisation/ads/NetworkLoader.h"
#include "zmlibrary/monetisation/ads/natives/BridgeSupport.h"
#include "zmlibrary/monetisation/ads/natives/ZMChartboost.h"
#include "zmlibrary/monetisation/ads/natives/ZMNativeInfo.h"
#include "zmlibrary/monetisation/ads/natives/ZMVungle.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"

#include <fmt/format.h>

#include <array>

namespace mw::zm {

using BannerRequest = NativeAdExtension::BannerRequest;

/// What a network's settings give, and the device it runs on.
struct BridgeContext {
    // Borrowed, like `services`, so a context is good only for the `initSettings` call it is built
    // for.
    const Json& params;
    bool tablet = false;
    std::optional<std::string> bannerId{};
    std::optional<std::string> interstitialId{};
    const AnalyticsServices& services;
    std::optional<std::string> advertisingId{};
};

/// The nominal size of a banner, in content units, and the size name that travels with it.
struct BannerKind {
    Size size;
    std::optional<std::string> sizeName{};
};

/// What a banner's network may want to know besides its position.
struct BannerFacts {
    bool tablet = false;
    std::optional<std::string> bannerId;
    std::optional<std::string> sizeName;
};

// One network's differences from the others, as plain data and functions without captures.
// `NativeAdBridge` branches on these fields, so a new network of this kind needs a row and no
// class.
struct NativeAdBridgeRow {
    // `Plain` reads `bannerId` and `interstitialId`. `DeviceClass` reads the phone or the tablet
    // pair of keys, depending on the device. `None` reads neither.
    enum class Ids { None, Plain, DeviceClass };
    /// How an interstitial or a rewarded video comes to be ready: the extension is asked to fetch one and
    /// reports it, is asked on the next tick whether it has one, or counts as having one.
    enum class Loading { Cache, AskReady, AssumeReady };

    // The name by which `NetworkLoader` gives the module path and the ad types served.
    std::string_view key;
    // The name the host registers the extension under. For AdX it names a factory, and for a
    // plug-in row a module.
    std::string_view extension;
    /// The second phone platform's stand-in, by module path.
    std::string_view winPhoneWrapper{};
    Ids ids = Ids::None;
    /// Without a banner id no banner is asked for, and without an interstitial id no interstitial.
    bool needsIds = false;
    /// Refuses before it checks its settings when the extension is missing.
    bool refusesWithoutExtension = false;
    /// Settings of which one at least, or all, must be given; otherwise init throws the message.
    struct Requirement {
        // Places left empty are not counted as settings.
        std::array<std::string_view, 4> keys{};
        bool all = false;
        std::string_view message{};
    };
    Requirement required{};
    /// What the extension's init receives; nothing when it is not called.
    std::optional<Json> (*initSettings)(const BridgeContext&) = nullptr;
    /// Null for networks without banners.
    BannerKind (*banner)(const Json& params, bool tablet) = nullptr;
    /// What travels with the position of each banner.
    BannerRequest (*bannerRequest)(Vec2 position, const BannerFacts&) = nullptr;
    /// Banners are placed in content units.
    bool contentPosition = false;
    Loading interstitialLoading = Loading::Cache;
    Loading rewardedLoading = Loading::Cache;
    bool videoCallbacks = false;
    /// Interstitials are cached, held and shown for a placement, known in lower case to the extension.
    bool bindsPlacements = false;
    /// The extension may take a back-key handler away.
    bool mobileCore = false;
    /// The extension is an engine plug-in, looked for without a warning, and init needs the advertising id.
    bool plugin = false;
};

namespace {

using Row = NativeAdBridgeRow;
using Loading = Row::Loading;

constexpr Size kPhoneBanner{320, 50};
constexpr Size kLeaderboard{728, 90};
constexpr std::string_view kSmallBanner = "smallBanner";
/// The maker's account at the network.
constexpr long long kSmaatoPublisherId = 1100042525;
constexpr std::string_view kSupersonicPlugin = "plugin.supersonic";

// A JSON null counts as not given. A value that is not a string comes back as its JSON text, so an
// id written as the number 123 reads "123".
std::optional<std::string> textOf(const Json& params, std::string_view key) {
    const auto found = params.find(key);
    if (found == params.end() || found->is_null())
        return std::nullopt;
    return found->is_string() ? found->get<std::string>() : found->dump();
}

bool has(const Json& params, std::string_view key) {
    return textOf(params, key).has_value();
}

std::string tabletSize(const Json& params) {
    return textOf(params, "tabletBannerSize").value_or(std::string(kSmallBanner));
}

constexpr std::array<std::string_view, 4> kDeviceClassIds{"phoneBannerId", "phoneInterstitialId",
                                                          "tabletBannerId", "tabletInterstitialId"};

// With `all`, "startapp" given only `devId` has 1 of 2 settings and throws. Without it, "adx"
// given only `bannerId` passes, as one is enough. A row that names no keys passes with any
// settings.
void check(const Json& params, const NativeAdBridgeRow::Requirement& requirement) {
    std::size_t given = 0, asked = 0;
    for (const std::string_view key : requirement.keys)
        if (!key.empty()) {
            ++asked;
            given += has(params, key);
        }
    if (asked > 0 && (requirement.all ? given < asked : given == 0))
        throw Error(std::string(requirement.message));
}

// An id that is not set is left out of the object instead of being sent as null.
Json ids(const BridgeContext& context) {
    Json settings = Json::object();
    if (context.bannerId)
        settings["bannerId"] = *context.bannerId;
    if (context.interstitialId)
        settings["interstitialId"] = *context.interstitialId;
    return settings;
}

// Keeps each value's JSON type, unlike `textOf`, and copies a null as it is. Missing keys are
// skipped.
Json copied(const Json& params, std::initializer_list<std::string_view> keys) {
    Json settings = Json::object();
    for (const std::string_view key : keys)
        if (const auto found = params.find(key); found != params.end())
            settings[std::string(key)] = *found;
    return settings;
}

BannerKind phoneOrLeaderboard(const Json&, bool tablet) {
    return {tablet ? kLeaderboard : kPhoneBanner};
}

BannerRequest atPosition(Vec2 position, const BannerFacts&) {
    return {.position = position};
}

BannerRequest withSizeName(Vec2 position, const BannerFacts& facts) {
    return {.position = position, .sizeName = facts.sizeName};
}

BannerRequest withDeviceClass(Vec2 position, const BannerFacts& facts) {
    return {.position = position, .onPhone = !facts.tablet};
}

BannerRequest withDeviceClassAndSizeName(Vec2 position, const BannerFacts& facts) {
    return {.position = position, .sizeName = facts.sizeName, .onPhone = !facts.tablet};
}

// Every other name, "smallPortrait" included, gets the phone size. The name itself still travels
// with the request as it was given.
Size startAppSize(std::string_view name) {
    if (name == "smallLandscape")
        return {480, 50};
    if (name == "largePortrait")
        return {768, 90};
    if (name == "largeLandscape")
        return {1024, 90};
    return kPhoneBanner;
}

// The registered makers and `ZMAdX` refer to these rows by reference, so the table must live as
// long as the program.
const Row kRows[] = {
    {.key = "adx",
     .extension = "ZMNAdXFactory",
     .winPhoneWrapper = "zmlibrary.ZMWPWrappers.AdxFactoryWrapper",
     .ids = Row::Ids::Plain,
     .needsIds = true,
     .required = {{"bannerId", "interstitialId"},
                  false,
                  "ZMAds :: Error :: ZMAdX requires at least a bannerId or an interstitialId"},
     .initSettings = [](const BridgeContext& context) -> std::optional<Json> { return ids(context); },
     .banner = [](const Json& params, bool tablet) -> BannerKind {
         // `tabletBannerSize` plays no part on a phone. On a tablet a missing size means
         // "smallBanner" and 480 by 60, while any other name means 728 by 90 and is passed on
         // unchanged.
         if (!tablet)
             return {kPhoneBanner, "phone"};
         const std::string size = tabletSize(params);
         return {size == kSmallBanner ? Size{480, 60} : kLeaderboard, size};
     },
     .bannerRequest = withSizeName},
    {.key = "adcolony",
     .extension = "ZMNAdcolony",
     .initSettings = [](const BridgeContext& context) -> std::optional<Json> {
         Json settings = copied(context.params, {"appId", "interstitialZoneID", "rewardedZoneID"});
         settings["clientOptions"] = fmt::format("version:{},store:{}", context.services.build.version,
                                                 context.services.store.currentStoreName());
         return settings;
     },
     .interstitialLoading = Loading::AskReady,
     .rewardedLoading = Loading::AssumeReady,
     .videoCallbacks = true},
    {.key = "amazon",
     .extension = "ZMNAmazonAds",
     .refusesWithoutExtension = true,
     .required = {{"appId"}, true, "ZMAmazonAds requires appId"},
     .initSettings = [](const BridgeContext& context) -> std::optional<Json> {
         return copied(context.params, {"appId"});
     },
     .banner = [](const Json& params, bool tablet) -> BannerKind {
         // A phone gets 320 by 50 but still sends the tablet's size name; the device class travels
         // in the same request.
         const std::string size = tabletSize(params);
         return {!tablet ? kPhoneBanner : size == kSmallBanner ? Size{600, 90} : kLeaderboard, size};
     },
     .bannerRequest = withDeviceClassAndSizeName,
     .contentPosition = true},
    {.key = "applovin",
     .extension = "ZMNAppLovin",
     .initSettings = [](const BridgeContext&) -> std::optional<Json> { return Json::object(); },
     .videoCallbacks = true},
    {.key = "inmobi",
     .extension = "ZMNInMobi",
     .winPhoneWrapper = "zmlibrary.ZMWPWrappers.InMobiWrapper",
     .refusesWithoutExtension = true,
     .required = {{"appId"}, true, "ZMAds :: Error :: ZMInMobi requires appId"},
     .initSettings = [](const BridgeContext& context) -> std::optional<Json> {
         return copied(context.params, {"appId"});
     },
     .banner = [](const Json& params, bool tablet) -> BannerKind {
         if (!tablet)
             return {kPhoneBanner, "phone"};
         const std::string size = tabletSize(params);
         if (size == kSmallBanner)
             return {{468, 60}, size};
         if (size == "largeBanner")
             return {kLeaderboard, size};
         // Reached only on a tablet, and only for a size that was given, since `tabletSize` turns
         // a missing one into "smallBanner". The error leaves `init` before the extension is set
         // up.
         throw Error(fmt::format("ZMAds :: Error :: ZMInMobi received unknown bannerSize: {} (tablet: {}, "
                                 "info.tabletBannerSize: {})",
                                 size, tablet, textOf(params, "tabletBannerSize").value_or("nil")));
     },
     .bannerRequest = withSizeName},
    {.key = "mmedia",
     .extension = "ZMNMMedia",
     .ids = Row::Ids::Plain,
     .needsIds = true,
     .required = {{"bannerId", "interstitialId"},
                  false,
                  "ZMAds :: Error :: ZMMMedia requires at least a bannerId or an interstitialId"},
     .initSettings = [](const BridgeContext& context) -> std::optional<Json> { return ids(context); },
     .banner = [](const Json& params, bool tablet) -> BannerKind {
         const std::string size = tabletSize(params);
         return {!tablet ? kPhoneBanner : size == kSmallBanner ? Size{480, 60} : kLeaderboard, size};
     },
     .bannerRequest = withDeviceClassAndSizeName},
    {.key = "mopub",
     .extension = "ZMNMoPub",
     .ids = Row::Ids::DeviceClass,
     .needsIds = true,
     .required = {kDeviceClassIds, false,
                  "ZMAds :: Error :: ZMMoPub requires at least one bannerId or one interstitialId"},
     .initSettings = [](const BridgeContext& context) -> std::optional<Json> {
         // With only a banner id the extension's init is not called, yet the rest of the setup
         // goes on and the bridge counts as initialised. Banners need no init settings here
         // because each request carries its own id.
         if (!context.interstitialId)
             return std::nullopt;
         return Json{{"interstitialId", *context.interstitialId},
                     {"appstoreID", context.services.config.appstoreID}};
     },
     .banner = phoneOrLeaderboard,
     .bannerRequest = [](Vec2 position, const BannerFacts& facts) -> BannerRequest {
         return {.position = position, .onPhone = !facts.tablet, .bannerId = facts.bannerId};
     },
     .videoCallbacks = true},
    {.key = "mobilecore",
     .extension = "ZMNMobileCore",
     .initSettings = [](const BridgeContext&) -> std::optional<Json> { return Json::object(); },
     .mobileCore = true},
    {.key = "playhaven",
     .extension = "ZMNPlayhaven",
     .required = {{"appToken", "appSecret"}, true, "ZMPlayhaven requires appToken and appSecret"},
     .initSettings = [](const BridgeContext& context) -> std::optional<Json> {
         return copied(context.params, {"appToken", "appSecret"});
     },
     .bindsPlacements = true},
    {.key = "smaato",
     .extension = "ZMNSmaato",
     .winPhoneWrapper = "zmlibrary.ZMWPWrappers.SmaatoWrapper",
     .ids = Row::Ids::DeviceClass,
     .needsIds = true,
     .required = {kDeviceClassIds, false,
                  "ZMAds :: Error :: ZMSmaato requires at least one bannerId or one interstitialId"},
     .initSettings = [](const BridgeContext& context) -> std::optional<Json> {
         Json settings = ids(context);
         settings["publisherId"] = kSmaatoPublisherId;
         return settings;
     },
     .banner = phoneOrLeaderboard,
     .bannerRequest = withDeviceClass},
    {.key = "startapp",
     .extension = "ZMNStartApp",
     .refusesWithoutExtension = true,
     .required = {{"devId", "appId"}, true, "ZMAds :: Error :: ZMStartApp requires devId and appId"},
     .initSettings = [](const BridgeContext& context) -> std::optional<Json> {
         return copied(context.params, {"devId", "appId"});
     },
     .banner = [](const Json& params, bool tablet) -> BannerKind {
         // Without a setting a tablet asks for "largePortrait", 768 by 90. A phone asks for
         // "smallPortrait", which `startAppSize` does not list and so gives 320 by 50.
         const std::string name = tablet ? textOf(params, "tabletBannerSize").value_or("largePortrait")
                                         : textOf(params, "phoneBannerSize").value_or("smallPortrait");
         return {startAppSize(name), name};
     },
     .bannerRequest = withSizeName},
    {.key = "supersonic",
     .extension = kSupersonicPlugin,
     .initSettings = [](const BridgeContext& context) -> std::optional<Json> {
         Json settings = copied(context.params, {"appKey"});
         // `init` has already turned back when there is no id, through `hasAdvertisingId`.
         settings["advertisingId"] = context.advertisingId.value_or("");
         return settings;
     },
     .interstitialLoading = Loading::AskReady,
     .rewardedLoading = Loading::AskReady,
     .videoCallbacks = true,
     .plugin = true},
    {.key = "vmax",
     .extension = "ZMNVmax",
     .winPhoneWrapper = "zmlibrary.ZMWPWrappers.VmaxWrapper",
     .ids = Row::Ids::Plain,
     .initSettings = [](const BridgeContext& context) -> std::optional<Json> { return ids(context); },
     .banner = [](const Json&, bool) -> BannerKind { return {kPhoneBanner}; },
     .bannerRequest = atPosition},
};

// Which ad types a network serves is kept in `NetworkLoader`, not in the row. The setup below
// registers callbacks according to this answer, so a type has to be listed there before its
// reports are heard.
bool serves(const Row& row, AdType type) {
    return NetworkLoader::isNetworkOfType(row.key, type);
}

// A plug-in is required only once it is known to be provided, so an absent one gives null without
// a warning.
std::shared_ptr<NativeAdExtension> findExtension(const AnalyticsServices& services, const Row& row) {
    if (row.plugin)
        return services.modules.isProvided(row.extension)
                   ? services.modules.require<NativeAdExtension>(row.extension)
                   : nullptr;
    return findNativeAdExtension(services, row.extension, row.winPhoneWrapper);
}

/// AdX runs one instance of its extension for each of its names, which its factory makes.
class ZMAdX final : public AdNetworkModule {
public:
    ZMAdX(const AnalyticsServices& services, const ZMNativeInfo& nativeInfo, const Row& row)
        : services_(services), nativeInfo_(nativeInfo), row_(row) {
        const auto* registered = services.engine.extensions().find<NativeAdExtensions>();
        factory_ = registered ? registered->findFactory(row.extension) : nullptr;
        if (!factory_ && services.platform.winphone)
            factory_ = services.modules.require<NativeAdFactory>(row.winPhoneWrapper);
        if (!factory_)
            services.engine.console().print(
                fmt::format("ZMNatives :: Warning :: Native extension {} not found", row.extension));
    }

    // The same key always gets the same bridge, made when it is first asked for. With no factory
    // the bridge is still made, but without an extension, and so it answers requests for ads with
    // null or false.
    std::shared_ptr<AdNetworkModule> getInstance(const std::string& key) override {
        auto& instance = instances_[key];
        if (!instance)
            instance = std::make_shared<NativeAdBridge>(services_, nativeInfo_, row_, newExtension());
        return instance;
    }

    // This module only hands out instances and serves no ads itself, so its own init always
    // refuses.
    bool init(const Json&, const AdCallbacks&) override { return false; }

private:
    std::shared_ptr<NativeAdExtension> newExtension() const {
        if (!factory_)
            return nullptr;
        // The factory answers with a name, not with the extension. That name is looked up among
        // the host's extensions first and then among the modules; null when neither knows it.
        const std::string name = factory_->newInstance();
        const auto* registered = services_.engine.extensions().find<NativeAdExtensions>();
        if (auto extension = registered ? registered->find(name) : nullptr)
            return extension;
        return services_.modules.isProvided(name) ? services_.modules.require<NativeAdExtension>(name)
                                                  : nullptr;
    }

    const AnalyticsServices& services_;
    const ZMNativeInfo& nativeInfo_;
    const Row& row_;
    std::shared_ptr<NativeAdFactory> factory_;
    std::map<std::string, std::shared_ptr<NativeAdBridge>> instances_;
};

std::string modulePath(std::string_view key) {
    return std::string(NetworkLoader::modulePath(key));
}

} // namespace

NativeAdBridge::NativeAdBridge(const AnalyticsServices& services, const ZMNativeInfo& nativeInfo,
                               const NativeAdBridgeRow& row)
    : NativeAdBridge(services, nativeInfo, row, findExtension(services, row)) {}

// `extension` may be null, so each use of it outside the setup has to be guarded. `ZMAdX` comes in
// here directly with an extension of its own, as a lookup by row would not tell its instances
// apart.
NativeAdBridge::NativeAdBridge(const AnalyticsServices& services, const ZMNativeInfo& nativeInfo,
                               const NativeAdBridgeRow& row, std::shared_ptr<NativeAdExtension> extension)
    : services_(services), nativeInfo_(nativeInfo), row_(row), extension_(std::move(extension)),
      rewarded_(services.engine.events()), timers_(services.timers) {}

bool NativeAdBridge::init(const Json& networkParams, const AdCallbacks& callbacks) {
    // Done on every call, ahead of the early return, so a repeated init can still hand over new
    // callbacks. Its settings are ignored once the first has succeeded.
    if (extension_)
        registerCallbacks(callbacks);
    if (initialised_)
        return true;
    if (row_.refusesWithoutExtension && !extension_)
        return false;
    // Runs even when there is no extension, so wrong settings throw on a device where the network
    // can't work either.
    checkSettings(networkParams);
    // When a plug-in row finds no advertising id, `initialised_` stays false and a later init
    // tries again.
    if (extension_ && (!row_.plugin || hasAdvertisingId()))
        setUpExtension(networkParams);
    return initialised_;
}

void NativeAdBridge::registerCallbacks(const AdCallbacks& callbacks) {
    if (callbacks.banner && serves(row_, AdType::Banner))
        extension_->registerBlockInterface(callbacks.banner->blockUI);
    if (!serves(row_, AdType::Interstitial))
        return;
    // An empty function stands in for a missing `close`, so the extension gets something it can
    // call.
    if (callbacks.interstitial)
        extension_->registerInterstitialClosedCallback(
            callbacks.interstitial->close ? callbacks.interstitial->close : std::function<void()>([] {}));
}

// The required settings are tested before a member changes. What is stored here serves later
// calls: the ids decide whether a request is made at all, and the banner's size and size name go
// into `showBanner`.
void NativeAdBridge::checkSettings(const Json& params) {
    const bool tablet = services_.platform.tablet;
    check(params, row_.required);
    if (row_.ids == Row::Ids::Plain) {
        bannerId_ = textOf(params, "bannerId");
        interstitialId_ = textOf(params, "interstitialId");
    } else if (row_.ids == Row::Ids::DeviceClass) {
        bannerId_ = textOf(params, tablet ? "tabletBannerId" : "phoneBannerId");
        interstitialId_ = textOf(params, tablet ? "tabletInterstitialId" : "phoneInterstitialId");
    }
    if (row_.banner) {
        const BannerKind kind = row_.banner(params, tablet);
        bannerSize_ = nativeInfo_.convertHostSizeToNative(kind.size);
        bannerSizeName_ = kind.sizeName;
    }
}

bool NativeAdBridge::hasAdvertisingId() {
    if (nativeInfo_.getAdvertisingId())
        return true;
    services_.engine.console().print(
        "ZMAds :: Warning :: Failed to get Advertising Id - Skipping Supersonic Init");
    return false;
}

void NativeAdBridge::setUpExtension(const Json& params) {
    const BridgeContext context{.params = params,
                                .tablet = services_.platform.tablet,
                                .bannerId = bannerId_,
                                .interstitialId = interstitialId_,
                                .services = services_,
                                .advertisingId = nativeInfo_.getAdvertisingId()};
    // No settings means that the extension's init is skipped; the callbacks below are registered
    // all the same.
    if (const auto settings = row_.initSettings ? row_.initSettings(context) : std::nullopt)
        extension_->init(*settings);
    if (row_.videoCallbacks)
        registerVideoNotifications(*extension_, services_.notifications);
    if (serves(row_, AdType::Banner)) {
        extension_->setAutorefresh(params.value("autorefresh", false));
        extension_->registerBannerLoadedCallback([this](bool loaded) {
            // Called through a copy, since the callback may ask for another banner and so replace
            // `pendingBanner_` while it runs. The member stays set, so later reports for the same
            // banner reach it too.
            if (const BannerCallback callback = pendingBanner_)
                callback(loaded);
        });
    }
    if (serves(row_, AdType::Interstitial))
        extension_->registerInterstitialLoadedCallback(
            [this](bool loaded, const std::string& placement) { onInterstitialLoaded(loaded, placement); });
    if (serves(row_, AdType::IncentivizedInterstitial)) {
        extension_->registerIncentivizedInterstitialLoadedCallback(
            [this](bool loaded) { rewarded_.onLoaded(loaded); });
        extension_->registerIncentivizedInterstitialClosedCallback(
            [this](bool giveReward) { rewarded_.onClosed(giveReward); });
    }
    // The result tells whether the extension will report when the handler has to go. Without that
    // promise `displayInterstitial` does not install one, as nothing but a back press would remove
    // it.
    if (row_.mobileCore)
        removesBackKeyHandler_ =
            extension_->registerRemoveBackKeyListener([this] { backKeyHandler_.reset(); });
    // Set last, so that a setup which throws leaves the bridge uninitialised and can be repeated.
    initialised_ = true;
}

void NativeAdBridge::showBanner(Vec2 position, AnchorPoint anchor, BannerCallback callback) {
    // Takes the anchor's share of the stored size off the position: with a `dx` of 0.5 and a
    // stored width of 320, x falls by 160.
    position = position - Vec2{anchor.dx * bannerSize_.width, anchor.dy * bannerSize_.height};
    if (!row_.contentPosition)
        position = nativeInfo_.convertHostPointToNative(position);
    // Kept before the extension is called, so a report that comes within that call finds it. A
    // request made before the last report replaces the earlier callback.
    pendingBanner_ = std::move(callback);
    if (!extension_ || (row_.needsIds && !bannerId_))
        return pendingBanner_(false);
    extension_->showBanner(row_.bannerRequest(
        position, {.tablet = services_.platform.tablet, .bannerId = bannerId_, .sizeName = bannerSizeName_}));
}

void NativeAdBridge::hideBanner() {
    if (extension_)
        extension_->hideBanner();
}

// For a row that binds placements "Home" becomes "home". Other networks get an empty name whatever
// the placement.
std::string NativeAdBridge::nativePlacement(const std::string& placement) const {
    return row_.bindsPlacements ? text::lowered(placement) : std::string();
}

// Networks that do not bind placements keep everything under one key, so they hold one
// interstitial at a time and a newer one replaces it.
std::string NativeAdBridge::heldKey(const std::string& placement) const {
    return row_.bindsPlacements ? placement : std::string();
}

// `ad` must not be null. Its `screen` is filled in only for networks that bind placements.
std::string NativeAdBridge::heldKey(const PreparedAdPtr& ad) const {
    return heldKey(ad->screen.value_or(""));
}

void NativeAdBridge::prepareInterstitial(const std::string& placement, PrepareCallback callback) {
    // A held ad is handed out without asking the extension whether it is still good;
    // `validateCache` does that.
    if (const PreparedAdPtr held = getPreparedInterstitial(placement))
        return callback(held);
    if (!extension_ || (row_.needsIds && !interstitialId_))
        return callback(nullptr);
    // There is one pending callback for all placements, so a second request before the report
    // takes the place of the first.
    pendingInterstitial_ = std::move(callback);
    // Nothing is fetched here: the extension is only asked whether it has an ad. The timer puts
    // the answer after this method has returned.
    if (row_.interstitialLoading == Loading::AskReady)
        return timers_.after(0ms, [this] { onInterstitialLoaded(extension_->hasInterstitialReady(""), ""); });
    const std::string nativeName = nativePlacement(placement);
    // The extension knows the placement in lower case, so the original name is noted for the way
    // back: "Home" goes out as "home", and a report for "home" is stored under "Home". This has to
    // precede the call, which might report at once. Names that differ only in case share the
    // entry, and the last one asked for wins.
    if (row_.bindsPlacements)
        placementNames_[nativeName] = placement;
    extension_->cacheInterstitial(nativeName);
}

void NativeAdBridge::onInterstitialLoaded(bool loaded, const std::string& nativeName) {
    PreparedAdPtr ad;
    if (loaded) {
        ad = std::make_shared<PreparedAd>();
        if (row_.bindsPlacements) {
            // A report for a placement nobody asked for keeps the name the extension gave.
            const auto asked = placementNames_.find(nativeName);
            ad->screen = asked == placementNames_.end() ? nativeName : asked->second;
        }
        // Stored before the callback runs, so the callback can already display the ad.
        interstitials_[heldKey(ad)] = ad;
    }
    // A failed report passes null on but leaves an ad held earlier in place. The copy keeps the
    // callback alive if it asks for another ad and so replaces the pending one.
    if (const PrepareCallback callback = pendingInterstitial_)
        safeCall(services_.engine.events(), callback, ad);
}

PreparedAdPtr NativeAdBridge::getPreparedInterstitial(const std::string& placement) {
    const auto held = interstitials_.find(heldKey(placement));
    return held == interstitials_.end() ? nullptr : held->second;
}

void NativeAdBridge::displayInterstitial(const PreparedAdPtr& ad, const std::string&) {
    // A null ad ends up as not found and returns below. So does an ad that has already been
    // displayed.
    const auto held = ad ? interstitials_.find(heldKey(ad)) : interstitials_.end();
    // A network bound to placements shows whatever it holds for the ad's placement.
    if (!extension_ || held == interstitials_.end() || (!row_.bindsPlacements && held->second != ad))
        return;
    if (row_.mobileCore && removesBackKeyHandler_ && services_.platform.android)
        // The first back press only takes the handler away, so that it can't close the game behind the ad.
        backKeyHandler_ = services_.backKey.insertBackKeyListener([this] { backKeyHandler_.reset(); });
    // The name comes from the ad itself; the placement passed to this method is not used.
    extension_->showInterstitial(nativePlacement(ad->screen.value_or("")));
    // An ad is shown once. With it forgotten, the next `prepareInterstitial` turns to the
    // extension again.
    interstitials_.erase(held);
}

// Without an extension or an ad there is nothing to ask, and the answer is true. When the
// extension no longer has the ad, it is forgotten here as well, so that the next
// `prepareInterstitial` does not hand it out again.
bool NativeAdBridge::validateCache(const PreparedAdPtr& ad) {
    if (!extension_ || !ad || extension_->hasInterstitialReady(nativePlacement(ad->screen.value_or(""))))
        return true;
    interstitials_.erase(heldKey(ad));
    return false;
}

void NativeAdBridge::prepareIncentivizedInterstitial(PrepareCallback callback) {
    // Past this test a missing extension means that a video is held. The slot then answers with it
    // and never calls the loader below, which therefore uses `extension_` without a check.
    if (!extension_ && !rewarded_.held())
        return callback(nullptr);
    // Each way ends in `rewarded_.onLoaded`: `Cache` through the extension's own report, the other
    // two through a timer that fires after this call. `AssumeReady` does not ask the extension at
    // all.
    rewarded_.prepare(std::move(callback), [this] {
        switch (row_.rewardedLoading) {
        case Loading::Cache:
            return extension_->cacheIncentivizedInterstitial();
        case Loading::AskReady:
            return timers_.after(
                0ms, [this] { rewarded_.onLoaded(extension_->hasIncentivizedInterstitialReady()); });
        case Loading::AssumeReady:
            return timers_.after(0ms, [this] { rewarded_.onLoaded(true); });
        }
    });
}

void NativeAdBridge::showIncentivizedInterstitial(const PreparedAdPtr& video, RewardCallback callback) {
    // The slot comes second, so it is not emptied when there is no extension to show the video. It
    // takes the callback before the extension starts, so a report of closing finds it in place.
    if (extension_ && rewarded_.show(video, std::move(callback)))
        extension_->showIncentivizedInterstitial();
}

// The makers keep references to `services` and `nativeInfo`, so both must outlive the registered
// modules. AdX gets its own class because it needs one extension for each instance.
void provideNativeAdBridges(const AnalyticsServices& services, const ZMNativeInfo& nativeInfo) {
    for (const Row& row : kRows) {
        if (row.key == "adx")
            services.modules.provide<AdNetworkModule>(modulePath(row.key), [&services, &nativeInfo, &row] {
                return std::make_shared<ZMAdX>(services, nativeInfo, row);
            });
        else
            services.modules.provide<AdNetworkModule>(modulePath(row.key), [&services, &nativeInfo, &row] {
                return std::make_shared<NativeAdBridge>(services, nativeInfo, row);
            });
    }
    // These two have bridge classes of their own and no row in the table, so changes to the table
    // do not affect them.
    services.modules.provide<AdNetworkModule>(modulePath("vungle"),
                                              [&services] { return std::make_shared<ZMVungle>(services); });
    services.modules.provide<AdNetworkModule>(
        modulePath("chartboost"), [&services] { return std::make_shared<ZMChartboost>(services); });
}

} // namespace mw::zm
