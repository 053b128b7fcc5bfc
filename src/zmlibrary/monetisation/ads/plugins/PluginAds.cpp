/*
 * Adapts two plug-in ad sources to the ad network interface. `ZMLeadbolt` is driven by events: its
 * methods start work and record what is awaited, and `onEvent` uses that state to decide which
 * callback a phase belongs to. `ZMPubNative` reads its placements in `init`, builds a request from
 * them in `prepareNative`, and turns the prepared answer into an icon in `createNative`. Both
 * depend on extensions that may be absent, in which case preparing answers with null.
 */
#include "zmlibrary/monetisation/ads/plugins/PluginAds.h"

#include "base/Json.h"
#include "engine/native/Extensions.h"
#include "engine/render/Textures.h"
#include "engine/scene/Image.h"
#include "zmlibrary/analytics/AnalyticsServices.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/core/util/SafeCall.h"
#include "zmlibrary/monetisation/ads/NetworkLoader.h"
#include "zmlibrary/monetisation/ads/natives/ZMNativeInfo.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"

#include <fmt/format.h>

namespace mw::zm {
namespace {

constexpr std::string_view kInApp = "inapp";
constexpr std::string_view kBackKeyOwner = "ZMLeadbolt";
/// The back key stays held a little after the ad, so that the press that closed it reaches nothing else.
constexpr Milliseconds kBackKeyRelease = 5ms;
constexpr std::string_view kDefaultBannerSize = "1200x627";
/// Icons are asked for at twice their size in content units.
constexpr double kIconPixelsPerUnit = 2;

// Carries the answer from `prepareNative` to `createNative`. Being a type of its own, it lets the
// latter recognise ads made here.
struct NativeAd final : PreparedAd {
    std::string image;
    NativeAdRequests::Ad ad;
};

// Strings are used as they are, because `dump` would put quotes round them. Other values become
// their JSON text: 5 gives "5" and true gives "true".
std::string textOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Keeps each name unique: a later value replaces the earlier one in its place, so the order of the
// calls decides which value wins.
void set(NativeAdRequests::Parameters& parameters, std::string name, std::string value) {
    const auto same = std::ranges::find(parameters, name, &std::pair<std::string, std::string>::first);
    if (same != parameters.end())
        same->second = std::move(value);
    else
        parameters.emplace_back(std::move(name), std::move(value));
}

} // namespace

ZMLeadbolt::ZMLeadbolt(const AnalyticsServices& services)
    : services_(services), plugin_(services.engine.extensions().find<LeadboltPlugin>()),
      timers_(services.timers) {
    if (!plugin_)
        services.engine.console().print("ZMAds :: Warning :: The Leadbolt plug-in is missing");
}

// The close callback is taken over on each call that supplies interstitial callbacks, even without
// the plug-in, while the plug-in is started once. An empty callback is replaced by one that does
// nothing, so `onEvent` can call it without a check.
bool ZMLeadbolt::init(const Json& info, const AdCallbacks& callbacks) {
    if (callbacks.interstitial)
        close_ = callbacks.interstitial->close ? callbacks.interstitial->close : [] {};
    if (!plugin_)
        return false;
    if (!std::exchange(started_, true))
        plugin_->start(info.value("apiKey", ""), [this](const std::string& phase) { onEvent(phase); });
    return true;
}

// A stored ad, or a missing plug-in, is answered at once within this call. Otherwise the answer
// comes through `onEvent`, and a new request replaces the callback of one still waiting.
void ZMLeadbolt::prepareInterstitial(const std::string&, PrepareCallback callback) {
    if (stored_)
        return callback(stored_);
    if (!plugin_)
        return callback(nullptr);
    // Set before loading starts, so that an event raised during the call already finds it.
    loaded_ = std::move(callback);
    plugin_->loadModuleToCache(std::string(kInApp));
}

void ZMLeadbolt::displayInterstitial(const PreparedAdPtr& ad, const std::string&) {
    if (!plugin_ || !ad || ad != stored_)
        return;
    // Set before the plug-in is called, so that a failure is counted against this display and not
    // against a load into the cache.
    displaying_ = true;
    plugin_->loadModule(std::string(kInApp));
    stored_.reset();
}

// A failure means different things by state: while `displaying_` is set it ends the display and
// calls the close callback, otherwise it answers the waiting prepare with null. A successful load
// clears the flag, so a failure after it counts as a failed prepare.
void ZMLeadbolt::onEvent(const std::string& phase) {
    EventBus& events = services_.engine.events();
    ZMBackKeyListeners& backKey = services_.backKey;
    if (phase == "onModuleCached") {
        stored_ = std::make_shared<PreparedAd>();
        // Copied first, because the callback may prepare again and so replace `loaded_` while it
        // is running.
        if (const PrepareCallback callback = loaded_)
            safeCall(events, callback, stored_);
    } else if (phase == "onModuleLoaded") {
        displaying_ = false;
        // The check keeps a repeated event from locking the key twice for the same owner.
        if (!backKey.isLockedBy(std::string(kBackKeyOwner)))
            backKey.lock(std::string(kBackKeyOwner));
    } else if (phase == "onModuleClosed") {
        // The close callback below runs while the key is still locked. The timer's function refers
        // to the back key object alone, not to this module.
        timers_.after(kBackKeyRelease, [&backKey] { backKey.unlock(std::string(kBackKeyOwner)); });
        safeCall(events, close_);
    } else if (phase == "onModuleFailed") {
        if (std::exchange(displaying_, false))
            safeCall(events, close_);
        else if (const PrepareCallback callback = loaded_)
            safeCall(events, callback, nullptr);
    }
}

ZMPubNative::ZMPubNative(const AnalyticsServices& services, const ZMNativeInfo& nativeInfo)
    : services_(services), nativeInfo_(nativeInfo), timers_(services.timers) {}

bool ZMPubNative::init(const Json& info, const AdCallbacks&) {
    if (started_)
        return true;
    const auto token = info.find("app_token");
    // A missing or non-text token is a configuration error and throws; `started_` stays false, so
    // a later call reads the configuration again.
    if (token == info.end() || !token->is_string())
        throw Error("PubNative: app_token missing");
    appToken_ = token->get<std::string>();
    // The conditional yields a temporary copy, whose life the reference extends to the end of the
    // function. The key is tested first because indexing a const object needs it to exist.
    const Json& screens = info.contains("screens") ? info["screens"] : Json::object();
    for (const auto& [name, screen] : screens.items()) {
        if (!screen.is_object())
            continue;
        const Json& icon = screen.contains("icon_size") ? screen["icon_size"] : Json();
        // A missing width or height reads as null here and fails the number test instead of
        // throwing. A screen without a usable icon size is left out, so preparing it later answers
        // with null.
        if (!icon.is_object() || !icon.value("width", Json()).is_number() ||
            !icon.value("height", Json()).is_number())
            continue;
        Placement placement{.iconSize = {icon["width"].get<double>(), icon["height"].get<double>()}};
        if (const auto extra = screen.find("parameters"); extra != screen.end() && extra->is_object())
            for (const auto& [key, value] : extra->items())
                placement.parameters.emplace_back(key, textOf(value));
        placements_.emplace(name, std::move(placement));
    }
    return started_ = true;
}

// Builds the request in layers, later ones replacing earlier: the fixed values, the advertising
// id, the placement's own parameters, then the sizes. A placement can thus override `ad_count` or
// `banner_size`, but not `icon_size`, which is set last. An unknown placement gives no value.
std::optional<NativeAdRequests::Parameters> ZMPubNative::parametersFor(const std::string& name) const {
    const auto placement = placements_.find(name);
    if (placement == placements_.end())
        return std::nullopt;
    NativeAdRequests::Parameters parameters{
        {"app_token", appToken_}, {"bundle_id", services_.build.bundleId}, {"ad_count", "1"}};
    if (services_.platform.android)
        if (const auto id = nativeInfo_.getAdvertisingId())
            set(parameters, "android_advertiser_id", *id);
    bool hasBannerSize = false;
    for (const auto& [key, value] : placement->second.parameters) {
        hasBannerSize |= key == "banner_size";
        set(parameters, key, value);
    }
    if (!hasBannerSize)
        set(parameters, "banner_size", std::string(kDefaultBannerSize));
    // The doubled size is cut to whole numbers: an icon of 50 by 50.4 units is asked for as
    // "100x100".
    const Size icon = placement->second.iconSize;
    set(parameters, "icon_size",
        fmt::format("{}x{}", static_cast<int>(icon.width * kIconPixelsPerUnit),
                    static_cast<int>(icon.height * kIconPixelsPerUnit)));
    return parameters;
}

void ZMPubNative::prepareNative(const std::string& placement, PrepareCallback callback) {
    auto* const requests = services_.engine.extensions().find<NativeAdRequests>();
    const auto parameters = parametersFor(placement);
    // Even this immediate failure is answered on a later tick, so the callback never runs inside
    // the call here.
    if (!parameters || !requests)
        return timers_.after(0ms, [callback = std::move(callback)] { callback(nullptr); });
    // The function holds the placement's name and the callback but not `this`, so an answer does
    // not depend on the module still being there.
    requests->request(*parameters,
                      [placement, callback = std::move(callback)](const NativeAdRequests::Answer& answer) {
                          if (answer.error || answer.ads.empty())
                              return callback(nullptr);
                          auto ad = std::make_shared<NativeAd>();
                          ad->screen = placement;
                          ad->image = answer.ads.front().iconFile;
                          ad->ad = answer.ads.front();
                          callback(ad);
                      });
}

std::shared_ptr<Node> ZMPubNative::createNative(const PreparedAdPtr& prepared, const std::string& placement,
                                                const Json&) {
    // The cast gives null for a null pointer as well as for an ad of another type, so both end in
    // the same refusal.
    const auto* ad = dynamic_cast<const NativeAd*>(prepared.get());
    const auto known = placements_.find(placement);
    if (!ad || known == placements_.end())
        return nullptr;
    auto icon = std::make_shared<NativeAdIcon>(ad->ad.open ? ad->ad.open : [] {});
    // If the picture cannot be loaded, the icon is still returned, without an image.
    if (auto texture = services_.engine.textures().loadExact(ad->image, Directory::Caches)) {
        const Size size = known->second.iconSize;
        const auto image = icon->add<Image>(*texture, size);
        // An image is placed by its centre, so half the size puts its top left corner at the
        // icon's origin: 60 by 40 goes to (30, 20).
        image->setPosition(size.width / 2, size.height / 2);
        icon->image_ = image;
    }
    // Creating the icon is what counts as the impression, and each call confirms again, so create
    // one only when it is to be shown.
    if (ad->ad.confirmImpression)
        ad->ad.confirmImpression();
    icon->setAnchorChildren(true);
    return icon;
}

// Both arguments are kept by reference in the factories and handed on to the modules, so they must
// outlive them.
void providePluginAds(const AnalyticsServices& services, const ZMNativeInfo& nativeInfo) {
    services.modules.provide<AdNetworkModule>(NetworkLoader::modulePath("leadbolt"),
                                              [&services] { return std::make_shared<ZMLeadbolt>(services); });
    services.modules.provide<AdNetworkModule>(
        NetworkLoader::modulePath("pubnative"),
        [&services, &nativeInfo] { return std::make_shared<ZMPubNative>(services, nativeInfo); });
}

} // namespace mw::zm
