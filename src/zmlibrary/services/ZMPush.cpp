#include "zmlibrary/services/ZMPush.h"

#include "engine/native/Dialogs.h"
#include "engine/native/Extensions.h"
#include "engine/net/Http.h"
#include "engine/system/Encoding.h"
#include "zmlibrary/services/LibraryServices.h"

#include <regex>

namespace mw::zm {
namespace {

constexpr std::string_view kTokensPath = "/api/device_tokens/";
constexpr std::size_t kViewButton = 1;

/// "try " anywhere, even inside a word, and what follows it up to a punctuation mark.
const char* const kDefaultLinkPattern = R"(([Tt][Rr][Yy] [^!-/:-@[-`{-~]*))";

const std::regex kPlainAddress(R"(http://\S+)");

} // namespace

ZMPush::ZMPush(const LibraryServices& services, ZMPushConfig config)
    : services_(services), config_(std::move(config)) {
    if (auto* const extension = services.engine.extensions().find<RemoteNotificationsExtension>())
        listening_ = extension->listen(
            {.onRegistered = [this](const std::string& token) { registerToken(token); },
             .onNotification = [this](const auto& notification) { receivedNotification(notification); }});
}

void ZMPush::registerToken(const std::string& token) {
    // The credentials go nowhere else, and the reply is not read: the next token is sent again anyway.
    if (config_.appKey.empty() || config_.appSecret.empty() || config_.serviceURL.empty() || token.empty())
        return;
    const std::string authorization = "Basic " + encoding::toBase64(config_.appKey + ":" + config_.appSecret);
    services_.engine.http()
        .request({.url = config_.serviceURL + std::string(kTokensPath) + encoding::urlEscape(token),
                  .method = HttpRequest::Method::Put,
                  .headers = {{"Authorization", authorization}}})
        .detach();
}

void ZMPush::receivedNotification(const RemoteNotificationsExtension::Notification& notification) {
    if (!notification.active)
        return handle(notification.alert);
    services_.engine.dialogs().showAlert(
        {.title = "Push Alert",
         .message = notification.alert,
         .buttons = {"Close", "View"},
         .onAnswer = [this, message = notification.alert](std::optional<std::size_t> button) {
             if (button == kViewButton)
                 handle(message);
         }});
}

void ZMPush::handle(const std::string& message) const {
    if (std::smatch address; std::regex_search(message, address, kPlainAddress))
        services_.popups.openURL(address.str());
    else if (const auto link = linkIn(message))
        services_.popups.openURL(*link);
}

std::optional<std::string> ZMPush::linkIn(const std::string& message) const {
    const std::regex pattern(config_.linkRegex.empty() ? kDefaultLinkPattern : config_.linkRegex);
    std::smatch found;
    if (!std::regex_search(message, found, pattern))
        return std::nullopt;
    std::string path = found.size() > 1 ? found.str(1) : found.str();
    for (char& character : path)
        character = std::isspace(static_cast<unsigned char>(character))
                        ? '-'
                        : static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return config_.linkBaseURL + path;
}

} // namespace mw::zm
