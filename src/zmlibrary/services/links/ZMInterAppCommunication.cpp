#include "zmlibrary/services/links/ZMInterAppCommunication.h"

#include "base/Json.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"
#include "zmlibrary/core/util/SafeCall.h"
#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/services/links/ZMStoreRedirector.h"

namespace mw::zm {

ZMInterAppCommunication::ZMInterAppCommunication(const LibraryServices& services,
                                                 ZMInterAppCommunicationConfig games, std::string sealingKey)
    : services_(services), games_(std::move(games)), dataAuth_(std::move(sealingKey)),
      urlSchemeHandler_(services) {
    services.analytics.setSealCheck([dataAuth = dataAuth_](std::string_view message) {
        const auto sealed = parseJson(message);
        return sealed && dataAuth.authenticateData(*sealed).authentic;
    });
}

void ZMInterAppCommunication::redirectTo(std::string_view name) const {
    redirectTo(name, nullptr, Json::object());
}

void ZMInterAppCommunication::redirectTo(std::string_view name, const Json& data, const Json& types) const {
    if (const auto game = games_.find(name); game != games_.end())
        redirectTo(game->second, data, types);
}

void ZMInterAppCommunication::redirectTo(const SiblingGame& game, const Json& data, const Json& types) const {
    Json payload{{"bundleId", services_.build.bundleId}, {"appName", services_.build.appName}};
    if (!data.is_null())
        payload["data"] = data;
    const std::string url = ZMURLSchemeHandler::buildURL(game.scheme, dataAuth_.secureData(payload, types));

    const std::optional<bool> opened =
        safeCall(services_.engine.events(), [&] { return services_.popups.openURL(url); });
    if (opened != false)
        return;
    services_.analytics.sendEventHit("ZM-Cross Promotion", "Will open app : " + services_.build.appName);
    ZMStoreRedirector::redirect(services_, {.appleID = game.appleID, .bundleID = game.bundleID});
}

} // namespace mw::zm
