#include "zmlibrary/services/links/ZMMoreGames.h"

#include "base/Text.h"
#include "engine/system/EventBus.h"
#include "engine/web/WebView.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/monetisation/ads/AdConstants.h"
#include "zmlibrary/monetisation/ads/ZMAds.h"
#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/services/WinPhoneEvent.h"
#include "zmlibrary/services/ZMContents/ZMContentWebview.h"

namespace mw::zm {
namespace {

/// The address that opens a store's own app at what a link shows; nothing for any other link.
std::optional<std::string> storeAppUrl(const std::string& link, const ZMLinksConfig& links) {
    constexpr std::string_view kPackageField = "?id=";
    const Url url = Url::parse(link);
    if ((url.isWeb() || url.scheme == "itms-apps") && url.authority == links.appleStoreHost &&
        !url.path.empty())
        return text::replaced(text::replaced(link, "http://", "itms-apps://"), "https://", "itms-apps://");

    const bool isGoogle = (url.isWeb() && url.authority == links.googleStoreHost) || url.scheme == "market";
    const std::size_t field = link.find(kPackageField);
    if (!isGoogle || field == link.npos)
        return std::nullopt;
    const std::string package = link.substr(field + kPackageField.size());
    return "market://details?id=" + package.substr(0, package.find('?'));
}

} // namespace

ZMMoreGames::ZMMoreGames(const LibraryServices& services, std::optional<ZMMoreGamesConfig> config)
    : services_(services), config_(config.value_or(ZMMoreGamesConfig{})) {
    if (!config)
        services.engine.console().print("WARNING : ZMMoreGamesConfig not found");
}

void ZMMoreGames::open(std::optional<std::string> url) {
    services_.analytics.sendEventHit("ZM-General", "Opened More Games");
    if (services_.platform.winphone) {
        services_.engine.events().dispatch(WinPhoneEvent{"WP8-WPMoreGames"});
        return;
    }
    services_.notifications.notify(kMoreGamesOpenedNotification);
    if (services_.ads.hasMoreGamesNetwork()) {
        services_.ads.showMoreGames();
        return;
    }
    if (const auto earlier = view_.lock())
        earlier->finish();

    view_ = weakNode(ZMContentWebview::open(
        services_, {.title = "More Games",
                    .link = url.value_or(config_.url) + (services_.config.store.amazon ? "&store=amz" : ""),
                    .urlRequestListener = std::bind_front(&ZMMoreGames::mayLoad, this),
                    .onClose = [this](ZMContentWebview& view) {
                        view.removeSelf();
                        services_.notifications.notify(kMoreGamesClosedNotification);
                    }}));
}

bool ZMMoreGames::mayLoad(ZMContentWebview& view, const PageRequest& request) const {
    if (request.errorCode)
        return false;
    const auto storeUrl = storeAppUrl(request.url, services_.links);
    if (!storeUrl && !request.url.starts_with("host:close"))
        return true;
    view.finishSoon();
    if (storeUrl)
        services_.popups.openURL(*storeUrl);
    return false;
}

} // namespace mw::zm
