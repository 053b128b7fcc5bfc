/*
 * Downloads a web page, stores it under one fixed name in the temporary directory and shows that
 * file over a black cover, with a close button on top. `init` has to come first, since it sets the
 * address, the fields and both callbacks. `cacheScreen` only downloads and stores, while
 * `showInterstitial` shows the stored page at once or downloads one before showing it. The close
 * button, the popup's own closing and a followed link all lead to `close`, which removes the nodes
 * and calls one of the two callbacks.
 */
#include "zmlibrary/monetisation/ads/ZMInterstitialHTML.h"

#include "base/Json.h"
#include "engine/native/Host.h"
#include "engine/native/Popups.h"
#include "engine/net/Http.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Shapes.h"
#include "engine/web/ShippedPages.h"
#include "engine/web/WebView.h"
#include "zmlibrary/analytics/AnalyticsServices.h"
#include "zmlibrary/controls/buttons/PushButton.h"

#include <fmt/format.h>

namespace mw::zm {
namespace {

constexpr Size kCloseButtonSize{44, 44};
/// The page leaves half the close button's width free on every side.
constexpr double kPageInset = 22;
// Lets the popup's listener return before the popup is removed.
constexpr Milliseconds kClickDelay = 10ms;

// Takes an unsigned byte because `std::isalnum` is undefined for negative values, which a plain
// `char` may hold. A space counts as plain here, and `escape` then writes it as a plus sign.
bool isPlain(unsigned char byte) {
    return std::isalnum(byte) || byte == ' ';
}

} // namespace

ZMInterstitialHTML::ZMInterstitialHTML(const AnalyticsServices& services)
    : services_(services), timers_(services.timers) {}

// The nodes are held weakly, so they would outlive this object, and their callbacks capture
// `this`. They are removed directly, not through `close`.
ZMInterstitialHTML::~ZMInterstitialHTML() {
    if (const auto popup = popup_.lock())
        popup->removeSelf();
    if (const auto button = closeButton_.lock())
        button->removeSelf();
    if (const auto shown = shown_.lock())
        shown->removeSelf();
}

// Works byte by byte, so a character of several bytes becomes several escapes. "a b&c" followed by
// a line feed gives "a+b%26c%0D%0A".
std::string ZMInterstitialHTML::escape(std::string_view value) {
    std::string escaped;
    for (const char each : value) {
        if (each == '\n')
            escaped += "%0D%0A";
        else if (isPlain(static_cast<unsigned char>(each)))
            escaped += each == ' ' ? '+' : each;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(each));
    }
    return escaped;
}

void ZMInterstitialHTML::init(const Json& networkParams, std::function<void()> didClick,
                              std::function<void()> didClose) {
    url_ = networkParams.value("requestUrl", "");
    // Any other value than exactly "POST" means GET.
    post_ = networkParams.value("requestType", "GET") == "POST";
    params_.clear();
    // A missing `requestParams`, or one that is not an object, leaves no fields. Values that are
    // not strings are sent as their JSON text, so `true` becomes "true".
    if (const auto params = networkParams.find("requestParams");
        params != networkParams.end() && params->is_object())
        for (const auto& [name, value] : params->items())
            params_.emplace_back(name, value.is_string() ? value.get<std::string>() : value.dump());
    didClick_ = std::move(didClick);
    didClose_ = std::move(didClose);
}

void ZMInterstitialHTML::fetch(Page page) {
    HttpRequest request{.url = url_};
    std::string fields;
    for (const auto& [name, value] : params_)
        fields += name + "=" + (post_ ? value : escape(value)) + "&";
    if (post_) {
        request.method = HttpRequest::Method::Post;
        request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept", "text/html"}};
        request.body = std::move(fields);
    } else {
        // With the fields `a` = "1" and `b` = "x y" the address ends in "?a=1&b=x+y&".
        request.url += "?" + fields;
    }
    request_ =
        services_.engine.http().request(std::move(request), [page = std::move(page)](const HttpReply& reply) {
            // An error and an empty body both count as no page.
            page(!reply.isError && !reply.body.empty() ? std::optional(reply.body) : std::nullopt);
        });
}

// Overwrites the page kept before, as the file name is always the same. False when the file can't
// be written.
bool ZMInterstitialHTML::keep(const std::string& page) {
    return static_cast<bool>(services_.engine.files().write(kPageFile, Directory::Temporary, page));
}

void ZMInterstitialHTML::cacheScreen(const std::string&) {
    // A failed download or write also clears the flag of an earlier page, so the next show
    // downloads again. Until the reply arrives the earlier flag stands.
    fetch([this](std::optional<std::string> page) { cached_ = page && keep(*page); });
}

void ZMInterstitialHTML::showInterstitial(const std::string&, std::function<void(bool)> loadedAdCallback) {
    // Here the callback is answered within the call; on the other path it waits for the reply.
    if (cached_) {
        loadedAdCallback(true);
        return show();
    }
    // The page is stored only because the popup loads it from the file. `cached_` stays false, so
    // the next show downloads anew.
    fetch([this, loaded = std::move(loadedAdCallback)](std::optional<std::string> page) {
        if (!page || !keep(*page))
            return loaded(false);
        loaded(true);
        show();
    });
}

void ZMInterstitialHTML::show() {
    const ZMScreenDimensions& screen = services_.screen;
    const auto shown = services_.engine.stage().add<Group>();
    const auto cover = shown->add<Rect>(screen.size());
    cover->setPosition(screen.center());
    cover->setFillColor(kBlack);
    // Keeps touches in the margin around the page from reaching what lies beneath.
    cover->swallowInput();
    shown_ = shown;

    const auto ownPage = fileUrl(services_.engine.files().path(kPageFile, Directory::Temporary).value_or(""));
    const Bounds area{screen.screenLeft + kPageInset, screen.screenTop + kPageInset,
                      screen.screenRight - kPageInset, screen.screenBottom - kPageInset};
    const auto popup = WebPopup::open(services_.engine,
                                      {.area = area,
                                       .hasBackground = true,
                                       .listener =
                                           [this, ownPage](const PageRequest& request) {
                                               // A page that fails stays up with its close button.
                                               if (request.errorCode || request.url == ownPage)
                                                   return true;
                                               // The address is copied, as `request` belongs to the
                                               // listener's call and the timer fires later. The
                                               // click callback runs inside `close`, before the
                                               // browser is opened.
                                               timers_.after(kClickDelay, [this, url = request.url] {
                                                   close(true);
                                                   if (!services_.engine.host().openURL(url))
                                                       services_.engine.console().print(
                                                           "ZMAds :: Warning :: Could not open " + url);
                                               });
                                               return false;
                                           }},
                                      [this] { close(false); });
    popup_ = popup;
    popup->request(StoredFile{.filename = std::string(kPageFile), .baseDir = Directory::Temporary});

    // Over the page, whose corner it overlaps.
    const std::string picture = std::string(ZMConfig::libAssetsFolder) + "ZMClose_button.png";
    const auto button = services_.engine.scene().overlay().add<PushButton>(
        services_, PushButton::Options{.look = FileLook{{picture, picture}},
                                       .size = kCloseButtonSize,
                                       .emboss = true,
                                       .onRelease = [this] { close(false); }});
    // The centre lies 22 units in from the right and the top, which is exactly the page's corner:
    // on a screen from 0 to 320 across with its top at 0, both are at (298, 22).
    button->setPosition(screen.screenRight - kCloseButtonSize.width / 2,
                        screen.screenTop + kCloseButtonSize.height / 2);
    closeButton_ = button;
}

// `shown_` tells whether a callback is still due: once the group is gone, a further call returns
// without reporting a second click or close.
void ZMInterstitialHTML::close(bool clicked) {
    if (const auto popup = popup_.lock())
        popup->removeSelf();
    if (const auto button = closeButton_.lock())
        button->removeSelf();
    const auto shown = shown_.lock();
    if (!shown)
        return;
    shown->removeSelf();
    const auto& callback = clicked ? didClick_ : didClose_;
    if (callback)
        callback();
}

} // namespace mw::zm
