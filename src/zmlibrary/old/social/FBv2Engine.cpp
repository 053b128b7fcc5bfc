#include "zmlibrary/old/social/FBv2Engine.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/system/Encoding.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

namespace mw::zm {
namespace {

using Phase = SocialEvent::Phase;

constexpr std::string_view kDidLoginKey = "kZMFBDidLogin";
constexpr std::string_view kPostedMark = "success?post_id";

SocialEvent failure() {
    return {.isError = true};
}

bool isGranted(const Json& value) {
    return value.is_boolean()  ? value.get<bool>()
           : value.is_number() ? value.get<double>() != 0
                               : !value.is_null();
}

} // namespace

Permissions FBv2Engine::permissionsFor(FBv2Operation operation) {
    using enum FBv2Operation;
    switch (operation) {
    case SetScore:
    case DeleteScore:
    case DeleteRequest:
        return {"basic_info", "publish_actions"};
    case PostToWall:
    case ShowDialog:
    case ShowMessageDialog:
        return {"basic_info", "publish_stream"};
    case PostPhotoToUserAlbum:
        return {"basic_info", "photo_upload"};
    case GetUserInfo:
        return {"basic_info"};
    case GetUserFriends:
        return {"basic_info", "user_friends"};
    case None:
        break;
    }
    return {};
}

FBv2Engine::FBv2Engine(const LibraryServices& services, ZMFBConfig config)
    : services_(services), config_(std::move(config)), plugin_(SocialNetworkPlugin::find(services)),
      queue_(services), listing_(config_.graphAddress),
      currentPermissions_(std::make_unique<Json>(Json::object())) {
    if (plugin_)
        plugin_->setFBConnectListener([this](SocialEvent event) { fbListener(std::move(event)); });
}

FBv2Engine::~FBv2Engine() {
    if (plugin_)
        plugin_->setFBConnectListener({});
}

bool FBv2Engine::didLogin() const {
    return services_.settings.read(kDidLoginKey, false);
}

bool FBv2Engine::loginSucceeded(const SocialEvent& event) {
    return !event.isError && event.phase == Phase::Login && event.decoded != nullptr;
}

bool FBv2Engine::hasPermissions(const Permissions& permissions) const {
    return std::all_of(permissions.begin(), permissions.end(), [this](const std::string& name) {
        return isGranted(member(*currentPermissions_, name));
    });
}

bool FBv2Engine::hasPermissionsForRequest(FBv2Operation operation) const {
    return hasPermissions(permissionsFor(operation));
}

void FBv2Engine::login(LoginParams params) {
    makeRequest({.type = Type::Login,
                 .permissions = std::move(params.permissions),
                 .callback = std::move(params.callback)});
}

void FBv2Engine::logout(Callback callback) {
    makeRequest({.type = Type::Logout, .callback = std::move(callback)});
}

void FBv2Engine::getPermissions(PermissionsParams params) {
    if (params.invalidateCache)
        permissionsCache_.erase(params.userId);
    if (const auto cached = permissionsCache_.find(params.userId); cached != permissionsCache_.end()) {
        if (params.callback)
            params.callback(*cached->second);
        return;
    }
    makeRequest(
        {.call = {.path = encoding::urlEscape(params.userId) + "/permissions",
                  .httpMethod = GraphCall::Method::Get},
         .cleanbuffer = true,
         .processResponse = Handler::List,
         .queuePush = params.queuePush,
         .callback = [this, userId = params.userId, callback = params.callback](const SocialEvent& event) {
             const Json* data = event.decoded && !event.isError ? &member(*event.decoded, "data") : nullptr;
             if (data && !data->is_null())
                 permissionsCache_[userId] = std::make_shared<const Json>(*data);
             if (callback)
                 callback(data ? *data : Json());
         }});
}

void FBv2Engine::makeRequest(Request request) {
    if (queue_.current()) {
        const bool aheadOfAll = request.queuePush;
        return queue_.enqueue(std::move(request), aheadOfAll);
    }
    if (!loggedIn_)
        return loginFirst(std::move(request), {"basic_info"});
    if (request.type == Type::Login || request.type == Type::Logout || hasPermissions(request.permissions))
        return start(std::move(request));
    // Asked for once: a player who declines is not asked again and again.
    if (std::exchange(request.loggedInForPermissions, true))
        return failRequest(request);
    Permissions wanted = request.permissions;
    loginFirst(std::move(request), std::move(wanted));
}

void FBv2Engine::loginFirst(Request request, Permissions permissions) {
    Request login{.type = Type::Login, .permissions = std::move(permissions), .cleanbuffer = true};
    login.callback = [this, request = std::move(request)](const SocialEvent& event) mutable {
        if (!loginSucceeded(event))
            return failRequest(request);
        request.queuePush = true;
        makeRequest(std::move(request));
    };
    start(std::move(login));
}

void FBv2Engine::start(Request request) {
    if (request.cleanbuffer)
        listing_.clear();
    // Unless the app says otherwise, an exchange may take five minutes. Without a plug-in nobody would ever
    // answer, so the request times out at once.
    RequestQueue<Request>::Terms terms{.timeout = plugin_ ? config_.timeoutTime.value_or(300000ms) : 0ms,
                                       .onTimeout = [this] { finishCurrentRequest(failure()); }};
    const SocialTicket ticket = queue_.begin(request, std::move(terms));
    if (plugin_)
        startExchange(*plugin_, ticket, request.type, request.permissions, request.call, request.action);
}

void FBv2Engine::fbListener(SocialEvent event) {
    const bool awaited = queue_.isAwaited(event);
    if (event.type == SocialEvent::Type::Session) {
        if (!awaited && queue_.current())
            return;
        if (event.phase == Phase::Login && !event.isError)
            onLoggedIn();
        else
            onLoggedOut();
        return finishCurrentRequest(event);
    }
    // An answer that comes after its request has been given up belongs to nobody.
    if (!awaited)
        return;
    if (event.isError) {
        services_.analytics.sendErrorHit("FB-Error: " +
                                         (event.response.empty() ? "nil" : withoutTokens(event.response)));
        return finishCurrentRequest(event);
    }
    if (process(event))
        finishCurrentRequest(event);
}

void FBv2Engine::onLoggedIn() {
    loggedIn_ = true;
    const auto token = plugin_ ? plugin_->getCurrentAccessToken() : std::nullopt;
    userAccessToken_ = token ? std::optional(token->token) : std::nullopt;
    services_.settings.write(kDidLoginKey, true);

    // The login's caller hears of it once the permissions have been read again.
    Callback loginCallback;
    if (Request* current = queue_.current())
        loginCallback = std::exchange(current->callback, {});
    getPermissions(
        {.invalidateCache = true, .queuePush = true, .callback = [this, loginCallback](const Json& data) {
             *currentPermissions_ =
                 data.is_array() && !data.empty() && data[0].is_object() ? data[0] : Json::object();
             if (!loginCallback)
                 return;
             SocialEvent answer{.type = SocialEvent::Type::Session, .phase = Phase::Login};
             if (!data.is_null())
                 answer.decoded = std::make_shared<const Json>(data);
             callBack(loginCallback, answer);
         }});
}

void FBv2Engine::onLoggedOut() {
    loggedIn_ = false;
    userAccessToken_.reset();
    *currentPermissions_ = Json::object();
    permissionsCache_.clear();
    for (const Request& waiting : queue_.takeWaiting())
        failRequest(waiting);
    services_.settings.write(kDidLoginKey, false);
}

bool FBv2Engine::process(SocialEvent& event) {
    const Request& request = *queue_.current();
    switch (request.processResponse) {
    case Handler::None:
        return true;
    case Handler::Plain:
        if (auto decoded = parseJson(event.response))
            event.decoded = std::make_shared<const Json>(*std::move(decoded));
        return true;
    case Handler::PostDialog:
        if (!text::contains(event.response, kPostedMark)) {
            event.isError = true;
            event.response = "User cancelled";
        } else if (auto decoded = parseJson(event.response)) {
            event.decoded = std::make_shared<const Json>(*std::move(decoded));
        }
        return true;
    case Handler::List:
        break;
    }

    Json decoded = parseJson(event.response).valueOr(Json::object());
    if (member(decoded, "data").is_object()) {
        // A record, such as a picture's, is the whole answer.
        event.decoded = std::make_shared<const Json>(std::move(decoded));
        return true;
    }
    const Json filters = request.processResponseParams ? *request.processResponseParams : Json();
    if (auto nextPath = listing_.addPage(decoded, filters)) {
        Request nextPage = queue_.end();
        nextPage.call.path = *std::move(nextPath);
        nextPage.cleanbuffer = false;
        start(std::move(nextPage));
        return false;
    }
    event.decoded = std::make_shared<const Json>(listing_.whole(std::move(decoded)));
    return true;
}

void FBv2Engine::finishCurrentRequest(const SocialEvent& event) {
    if (!queue_.current())
        return;
    const Callback callback = queue_.end().callback;
    if (auto next = queue_.takeNext())
        makeRequest(*std::move(next));
    callBack(callback, event);
}

void FBv2Engine::failRequest(const Request& request) const {
    callBack(request.callback, failure());
}

void FBv2Engine::callBack(const Callback& callback, const SocialEvent& event) const {
    try {
        if (callback)
            callback(event);
    } catch (const std::exception& error) {
        services_.engine.console().print(std::string("Failed on request callback ") + error.what());
    }
}

} // namespace mw::zm
