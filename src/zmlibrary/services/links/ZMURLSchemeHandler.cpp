/*
 * Packs a JSON record into a custom-scheme address, after a semicolon, and unpacks such an address
 * when the system reports that one opened the application.
 */
#include "zmlibrary/services/links/ZMURLSchemeHandler.h"

#include "base/Json.h"
#include "engine/net/Url.h"
#include "engine/system/Encoding.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/core/CoreServices.h"

namespace mw::zm {

// The subscription is the last member, so its callback finds params_ ready and is released before
// params_ is destroyed.
ZMURLSchemeHandler::ZMURLSchemeHandler(const CoreServices& services)
    : services_(services), params_(std::make_unique<Json>(Json::object())),
      systemEvents_(services.engine.events().listen<SystemEvent>([this](const SystemEvent& event) {
          if (event.type == SystemEvent::Type::Open && !event.url.empty())
              onOpened(event.url);
      })) {}

ZMURLSchemeHandler::~ZMURLSchemeHandler() = default;

std::string ZMURLSchemeHandler::buildURL(std::string_view scheme, const Json& params) {
    return std::string(scheme) + "://zumigames/data;" +
           encoding::urlEscape(params.is_null() ? "{}" : toJsonText(params));
}

void ZMURLSchemeHandler::onOpened(std::string_view url) {
    const std::string path = Url::parse(url).path;
    const std::size_t mark = path.find(';');
    // With no semicolon the empty text fails to parse. That, like a bare number or string, gives
    // an empty object; an array is kept.
    const auto decoded = parseJson(mark == path.npos ? "" : encoding::urlUnescape(path.substr(mark + 1)));
    *params_ = decoded && decoded->is_structured() ? *decoded : Json::object();
    services_.notifications.notify(kApplicationOpenedFromURL, *params_);
}

} // namespace mw::zm
