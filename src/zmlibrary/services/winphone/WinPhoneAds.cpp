/*
 * Turns ad operations into named events for the native side, and the native events it listens for
 * into callbacks. One extension class serves several networks: a table row supplies what differs
 * between them, and the AdX factory gives each instance a prefix of its own. HTML interstitials
 * work differently, as the page is downloaded here, kept as a temporary file and shown by the
 * native side from its path. For those, `init` has to come before a prepare, because it sets the
 * address to fetch, and a successful prepare before a display.
 */
#include "zmlibrary/services/winphone/WinPhoneAds.h"

#include "base/Json.h"
#include "engine/net/Http.h"
#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/core/util/SafeCall.h"

#include <fmt/format.h>

namespace mw::zm {

struct WinPhoneAdNetwork {
    std::string_view wrapperPath;
    /// Before the name of each operation and event.
    std::string_view prefix;
    /// The field of its banner report that tells whether a banner is showing.
    std::string_view bannerLoadedField = "success";
    std::string_view closedEvent = "didCloseEvent";
    /// Its ids travel as numbers.
    bool numericIds = false;
    /// What a banner's `onPhone` carries: the size name, whether it is a phone, or nothing.
    Json (*onPhone)(const NativeAdExtension::BannerRequest&) = nullptr;
};

namespace {

using BannerRequest = NativeAdExtension::BannerRequest;

constexpr std::string_view kFactoryPath = "zmlibrary.ZMWPWrappers.AdxFactoryWrapper";
constexpr std::string_view kHtmlInterstitialPath = "zmlibrary.ZMWPWrappers.WPHtmlInterstitial";

Json sizeName(const BannerRequest& request) {
    return request.sizeName ? Json(*request.sizeName) : Json();
}

Json isPhone(const BannerRequest& request) {
    return request.onPhone ? Json(*request.onPhone) : Json();
}

const WinPhoneAdNetwork kNetworks[] = {
    {.wrapperPath = "zmlibrary.ZMWPWrappers.InMobiWrapper",
     .prefix = "WP8InMobi-",
     .bannerLoadedField = "type",
     .onPhone = sizeName},
    {.wrapperPath = "zmlibrary.ZMWPWrappers.SmaatoWrapper",
     .prefix = "WP8Smaato-",
     .numericIds = true,
     .onPhone = isPhone},
    {.wrapperPath = "zmlibrary.ZMWPWrappers.VmaxWrapper", .prefix = "WP8Vmax-"},
};

/// Each AdX instance speaks with events of its own name.
const WinPhoneAdNetwork kAdX{.closedEvent = "interstitialClosed", .onPhone = sizeName};

// Changes a copy and looks at top-level values only, so `{"id": "123"}` becomes `{"id": 123}`
// while nested objects stay as they are.
Json numbered(const Json& settings) {
    Json numbers = settings;
    for (auto& [key, value] : numbers.items())
        if (value.is_string())
            try {
                // Text that is no number throws `invalid_argument`, and one too large throws
                // `out_of_range`. Both derive from `logic_error`, so the value stays a string and
                // the loop goes on.
                value = std::stoll(value.get<std::string>());
            } catch (const std::logic_error&) {
                // The native side will refuse what is no number.
            }
    return numbers;
}

/// Makes the instances of AdX, each known to the native side and to the module loader by its name.
class AdxFactoryWrapper final : public NativeAdFactory {
public:
    explicit AdxFactoryWrapper(const CoreServices& services) : services_(services) {}

    // The first call returns `WPAdx-1`, and that instance then sends events such as
    // `WPAdx-1-callInit`. The counter rises before it is used, so no two instances of one factory
    // share a name.
    std::string newInstance() override {
        std::string name = fmt::format("WPAdx-{}", ++instances_);
        auto instance = std::make_shared<WinPhoneAdExtension>(services_.engine.events(), kAdX, name + "-");
        WinPhoneChannel(services_.engine.events()).call("WP8AdxFactory-new", {{"instanceName", name}});
        // The provider hands out this one shared instance instead of making another, and it is in
        // place before the caller learns the name.
        services_.modules.provide<NativeAdExtension>(name, [instance] { return instance; });
        return name;
    }

private:
    const CoreServices& services_;
    int instances_ = 0;
};

/// The module of the HTML interstitials, which makes one network for each id.
class HtmlInterstitials final : public AdNetworkModule {
public:
    explicit HtmlInterstitials(const CoreServices& services) : services_(services) {}

    // The first request for an id leaves an empty map entry, which is then filled. Later requests
    // get the same object, and with it any page already prepared.
    std::shared_ptr<AdNetworkModule> getInstance(const std::string& id) override {
        auto& instance = instances_[id];
        if (!instance)
            instance = std::make_shared<WPHtmlInterstitial>(services_, id);
        return instance;
    }

    bool init(const Json&, const AdCallbacks&) override { return false; }

private:
    const CoreServices& services_;
    std::map<std::string, std::shared_ptr<WPHtmlInterstitial>> instances_;
};

} // namespace

WinPhoneAdExtension::WinPhoneAdExtension(EventBus& events, const WinPhoneAdNetwork& network,
                                         std::string prefix)
    : channel_(events), network_(network), prefix_(std::move(prefix)) {}

void WinPhoneAdExtension::call(std::string_view operation) const {
    channel_.call(prefix_ + std::string(operation));
}

void WinPhoneAdExtension::call(std::string_view operation, const Json& payload) const {
    channel_.call(prefix_ + std::string(operation), payload);
}

// Subscriptions gather in `listeners_` and end with the extension, which is why a listener may
// capture `this`. Registering again adds a listener beside the earlier one.
void WinPhoneAdExtension::listen(std::string_view event, std::function<void(const Json&)> listener) {
    listeners_.push_back(channel_.listen(prefix_ + std::string(event), [listener](const Json& fields) {
        listener(fields);
        return Json();
    }));
}

void WinPhoneAdExtension::init(const Json& settings) {
    call("callInit", network_.numericIds ? numbered(settings) : settings);
}

void WinPhoneAdExtension::setAutorefresh(bool enabled) {
    call("callSetAutorefresh", {{"enabled", enabled}});
}

void WinPhoneAdExtension::interstitialEnabled(bool enabled) {
    call("callSetInterstitialEnabled", {{"enabled", enabled}});
}

void WinPhoneAdExtension::registerBlockInterface(Callback callback) {
    listen("willBlockUiEvent", [callback](const Json&) { callback(); });
}

void WinPhoneAdExtension::registerBannerLoadedCallback(LoadedCallback callback) {
    // InMobi's banner counts as loaded when `type` is anything but null or false, the other
    // networks' when `success` is. A missing field reads as null, so as not loaded.
    listen("bannerLoadedEvent", [this, callback](const Json& event) {
        callback(isTrue(event.value(network_.bannerLoadedField, Json())));
    });
}

void WinPhoneAdExtension::registerInterstitialLoadedCallback(InterstitialLoadedCallback callback) {
    listen("interstitialLoadedEvent",
           [callback](const Json& event) { callback(isTrue(event.value("success", Json())), ""); });
}

void WinPhoneAdExtension::registerInterstitialClosedCallback(Callback callback) {
    listen(network_.closedEvent, [callback](const Json&) { callback(); });
}

void WinPhoneAdExtension::registerDidClickCallback(Callback callback) {
    listen("didClickEvent", [callback](const Json&) { callback(); });
}

void WinPhoneAdExtension::showBanner(const BannerRequest& request) {
    Json banner{{"x", request.position.x}, {"y", request.position.y}};
    // Without a function, as for Vmax, the key is absent; the others send it even when the request
    // has no value, as null.
    if (network_.onPhone)
        banner["onPhone"] = network_.onPhone(request);
    call("callShowBanner", banner);
}

void WinPhoneAdExtension::hideBanner() {
    call("callHideBanner");
}

void WinPhoneAdExtension::cacheInterstitial(const std::string&) {
    call("callCacheInterstitial");
}

bool WinPhoneAdExtension::hasInterstitialReady(const std::string&) {
    return isTrue(channel_.call(prefix_ + "callHasInterstitialReady"));
}

void WinPhoneAdExtension::showInterstitial(const std::string&) {
    call("callShowInterstitial");
}

WPHtmlInterstitial::WPHtmlInterstitial(const CoreServices& services, std::string id)
    : services_(services), id_(std::move(id)) {}

bool WPHtmlInterstitial::init(const Json& info, const AdCallbacks& callbacks) {
    if (callbacks.interstitial) {
        // Each init hears of one closing, the next.
        auto closing = std::make_shared<Subscription>();
        *closing =
            WinPhoneChannel(services_.engine.events())
                .listen("WP8-ClosedWebView-" + id_, [this, weak = std::weak_ptr<Subscription>(closing),
                                                     close = callbacks.interstitial->close](const Json&) {
                    // Dropping the subscription first keeps a further closing event from reaching
                    // this `close` again. The pointer is weak because a strong one would make the
                    // listener own its own subscription.
                    if (const auto own = weak.lock())
                        own->reset();
                    if (close)
                        safeCall(services_.engine.events(), close);
                    return Json();
                });
        // Removes subscriptions that have fired, which would otherwise pile up with each init.
        // Those still waiting stay, so two inits with no closing between them both hear the next
        // one.
        std::erase_if(closings_, [](const auto& each) { return !each->active(); });
        closings_.push_back(std::move(closing));
    }
    url_ = info.value("url", "");
    return true;
}

// Only the newest callback waits: a call made during a download replaces both the callback and the
// download's subscription. A failed download answers with null and leaves `prepared_` empty, so
// the next call fetches again.
void WPHtmlInterstitial::prepareInterstitial(const std::string&, PrepareCallback callback) {
    if (prepared_)
        return callback(prepared_);
    waiting_ = std::move(callback);
    download_ = services_.engine.http().request({.url = url_}, [this](const HttpReply& reply) {
        // The write comes last, so an error reply or an empty body never touches the file. Display
        // relies on that file, hence nothing is prepared until it is written.
        const bool fetched = !reply.isError && !reply.body.empty() &&
                             services_.engine.files().write(pageFile(), Directory::Temporary, reply.body);
        if (fetched)
            prepared_ = std::make_shared<PreparedAd>();
        // Calls a copy, because the callback may prepare again and so assign `waiting_` while it
        // runs.
        if (const PrepareCallback waiter = waiting_)
            safeCall(services_.engine.events(), waiter, prepared_);
    });
}

// The ad argument goes unused, since the id alone gives the file name. The same id travels as
// `moduleId` and ends the name of the closing event that `init` listens for.
void WPHtmlInterstitial::displayInterstitial(const PreparedAdPtr&, const std::string&) {
    const auto file = services_.engine.files().path(pageFile(), Directory::Temporary);
    WinPhoneChannel(services_.engine.events())
        .call("WPShowWebView",
              {{"file", file ? file->string() : ""}, {"moduleId", id_}, {"targetUrl", url_}});
}

void provideWinPhoneAds(const CoreServices& services) {
    // The factories run later, so they refer to rows of the static table, which outlast this
    // function. `services` is held by reference too and must live as long as the factories.
    for (const WinPhoneAdNetwork& network : kNetworks)
        services.modules.provide<NativeAdExtension>(network.wrapperPath, [&services, &network] {
            return std::make_shared<WinPhoneAdExtension>(services.engine.events(), network,
                                                         std::string(network.prefix));
        });
    services.modules.provide<NativeAdFactory>(
        kFactoryPath, [&services] { return std::make_shared<AdxFactoryWrapper>(services); });
    services.modules.provide<AdNetworkModule>(
        kHtmlInterstitialPath, [&services] { return std::make_shared<HtmlInterstitials>(services); });
}

} // namespace mw::zm
