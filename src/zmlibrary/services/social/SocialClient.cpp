/*
 * Carries login, logout, graph and dialog requests through the plug-in one at a time. A request
 * goes from makeRequest to start, which may put a login before it, and then to run, which makes it
 * the one in hand. The plug-in's event comes back through onEvent and ends in finish, which calls
 * back, notifies and starts the next in line. A time-out enters at finish too, with a failure made
 * for it. The queue ties these steps together: makeRequest starts a request only while none is in
 * hand.
 */
#include "zmlibrary/services/social/SocialClient.h"

#include "base/Json.h"
#include "base/Text.h"
#include "zmlibrary/analytics/AnalyticsServices.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

#include <fmt/core.h>

namespace mw::zm {
namespace {

using Type = SocialRequest::Type;
using Phase = SocialEvent::Phase;

constexpr std::string_view kDidLoginKey = "kZMFBDidLogin";

SocialEvent::Type answerTo(Type type) {
    return type == Type::Graph    ? SocialEvent::Type::Request
           : type == Type::Dialog ? SocialEvent::Type::Dialog
                                  : SocialEvent::Type::Session;
}

// The names stand in the order of SocialEvent::Type, which indexes them, so a new enumerator needs
// its name at the same place.
std::string_view toText(SocialEvent::Type type) {
    constexpr std::string_view kNames[] = {"session", "request", "dialog"};
    return kNames[static_cast<std::size_t>(type)];
}

SocialEvent failureOf(const SocialRequest& request) {
    return {.type = answerTo(request.type), .isError = true};
}

// The phrase may stand anywhere in the reply, but the two addresses must match it whole: a PostID
// with a value, such as 12, counts as posted.
bool isCancelledPost(std::string_view response) {
    return text::contains(response, "was cancelled by user") ||
           response == "fbconnect://success?PostID=(null)" || response == "fbconnect://success?PostID=";
}

} // namespace

SignalPath SocialClient::requestBegan(Type type) {
    return {"ZMFB", "requestBegan", static_cast<int>(type)};
}

SignalPath SocialClient::requestFinished(Type type) {
    return {"ZMFB", "requestFinished", static_cast<int>(type)};
}

// The address for listing_ is read from config_, since the parameter has been moved from by then;
// this relies on config_ being declared before listing_. The listener holds a bare this, which is
// why the destructor replaces it with an empty one.
SocialClient::SocialClient(const AnalyticsServices& services, ZMFBConfig config)
    : services_(services), config_(std::move(config)), plugin_(SocialNetworkPlugin::find(services)),
      queue_(services), listing_(config_.graphAddress) {
    if (plugin_)
        plugin_->setFBConnectListener([this](SocialEvent event) { onEvent(std::move(event)); });
}

SocialClient::~SocialClient() {
    if (plugin_)
        plugin_->setFBConnectListener({});
}

std::optional<AccessToken> SocialClient::getAccessToken() const {
    return plugin_ ? plugin_->getCurrentAccessToken() : std::nullopt;
}

// An empty list asks for nothing beyond a token.
bool SocialClient::hasPermissions(const Permissions& permissions) const {
    const auto token = getAccessToken();
    return token && std::all_of(permissions.begin(), permissions.end(), [&](const std::string& name) {
               return std::count(token->grantedPermissions.begin(), token->grantedPermissions.end(), name) >
                      0;
           });
}

bool SocialClient::didLogin() const {
    return services_.settings.read(kDidLoginKey, false);
}

void SocialClient::login(LoginParams params) {
    makeRequest({.type = Type::Login,
                 .permissions = std::move(params.permissions),
                 .callback = std::move(params.callback),
                 .blockInterface = params.blockInterface,
                 .additionalPermissions = params.additionalPermissions});
}

void SocialClient::logout(SocialRequest::Callback callback) {
    makeRequest({.type = Type::Logout, .callback = std::move(callback), .queuePush = true});
}

void SocialClient::makeRequest(SocialRequest request) {
    const bool aheadOfAll = request.queuePush;
    // A request stays current during its own callback, so what that callback asks for is queued
    // and does not start in the middle of finish.
    if (queue_.current())
        queue_.enqueue(std::move(request), aheadOfAll);
    else
        start(std::move(request));
}

void SocialClient::start(SocialRequest request) {
    if (request.type == Type::Login || request.type == Type::Logout)
        return run(std::move(request));
    // This first login asks for the basic permissions that LoginParams defaults to. The request
    // then comes back here, and may need a second login for its own.
    if (!isLoggedIn())
        return loginFirst(std::move(request), {});
    if (hasPermissions(request.permissions) || request.requestedPermissions)
        return run(std::move(request));
    // The mark lets the request through on its next visit even if the user granted nothing new;
    // without it a refused permission would bring up the login again and again.
    request.requestedPermissions = true;
    LoginParams forPermissions{.permissions = request.permissions, .additionalPermissions = true};
    loginFirst(std::move(request), std::move(forPermissions));
}

void SocialClient::loginFirst(SocialRequest request, LoginParams params) {
    // The retry is made from the login's callback, while the login is still in hand, so it has to
    // queue; at the front it keeps its place before the requests that were already waiting.
    request.queuePush = true;
    params.callback = [this, request = std::move(request)](const SocialEvent& event) {
        // A login that reports success and leaves no token would otherwise be asked for without end.
        if (!event.isError && event.phase == Phase::Login && isLoggedIn())
            makeRequest(request);
        else
            fail(request);
    };
    login(std::move(params));
}

void SocialClient::run(SocialRequest request) {
    if (request.processor == SocialRequest::Processor::Listing && !request.isLaterPage)
        listing_.clear();
    RequestQueue<SocialRequest>::Terms terms{.blockInterface = request.blockInterface,
                                             .onTimeout = [this] { finish(failureOf(*queue_.current())); }};
    // Without a plug-in no event will come, so a time-out of 0 ms is what fails the request. A
    // dialog has no limit and stays in hand until it is answered.
    if (!plugin_)
        terms.timeout = 0ms;
    else if (request.type != Type::Dialog)
        terms.timeout = config_.timeoutTime.value_or(30s);
    // The request must be in hand before the steps below: callbacks and listeners may make
    // requests, which then wait, and the plug-in's answer is matched against this ticket.
    const SocialTicket ticket = queue_.begin(request, std::move(terms));

    if (request.type == Type::Logout)
        failWaiting();
    services_.notifications.notify(requestBegan(request.type), request);
    if (plugin_)
        startExchange(*plugin_, ticket, request.type, request.permissions, request.call, request.action);
}

void SocialClient::onEvent(SocialEvent event) {
    if (!queue_.isAwaited(event))
        return;
    const SocialRequest& request = *queue_.current();
    // A mismatch is turned away before settling, so the request still awaits its answer and its
    // time-out keeps running.
    if (event.type != answerTo(request.type)) {
        if (services_.config.debug)
            throw Error(fmt::format("Unexpected response type. Expecting {}, got {}",
                                    toText(answerTo(request.type)), toText(event.type)));
        return;
    }

    queue_.settle();
    if (event.type == SocialEvent::Type::Session) {
        onSession(event);
    } else if (event.isError) {
        const std::string response = withoutTokens(event.response);
        services_.analytics.sendErrorHit(fmt::format(
            "FB-Error ({}): {}", request.analytics.empty() ? "Unk" : request.analytics, response));
        if (services_.config.debug)
            services_.engine.console().print("Request failed: " + response);
    } else if (!process(event)) {
        return;
    }
    finish(event);
}

void SocialClient::onSession(SocialEvent& event) {
    if (event.phase == Phase::None)
        return;
    if (event.phase == Phase::LoginFailed || event.phase == Phase::LoginCancelled)
        event.isError = true;
    if (event.phase == Phase::LoginFailed)
        services_.analytics.sendErrorHit("FB-Error (Login): " + withoutTokens(event.response));
    // A cancelled or failed login empties the queue just as a logout does, and before finish calls
    // back the login or logout itself.
    if (event.phase != Phase::Login)
        failWaiting();
    services_.settings.write(kDidLoginKey, event.phase == Phase::Login);
}

bool SocialClient::process(SocialEvent& event) {
    using enum SocialRequest::Processor;
    const SocialRequest& request = *queue_.current();
    if (request.processor == None)
        return true;
    if (request.processor == Post && isCancelledPost(event.response)) {
        event.isError = true;
        event.response = "User cancelled";
        return true;
    }

    Json decoded = parseJson(event.response).valueOr({});
    if (request.processor == Listing) {
        if (auto nextPath = listing_.addPage(decoded, request.filters ? *request.filters : Json())) {
            // The same request goes on with a new path and keeps its callback. Nothing is taken
            // from the queue between end and start, so waiting requests stay behind all the pages.
            // The reference above dies with end and must not be used after it.
            SocialRequest nextPage = queue_.end();
            nextPage.call.path = *std::move(nextPath);
            nextPage.isLaterPage = true;
            start(std::move(nextPage));
            return false;
        }
        decoded = listing_.whole(std::move(decoded));
    }
    // With Decode or Post, a reply that is not JSON leaves decoded unset but does not turn the
    // event into an error.
    if (!decoded.is_null())
        event.decoded = std::make_shared<const Json>(std::move(decoded));
    return true;
}

void SocialClient::finish(const SocialEvent& event) {
    queue_.settle();
    const SocialRequest& request = *queue_.current();
    callBack(request, event);
    if (!request.analytics.empty() && !event.isError)
        services_.analytics.sendSocialHit("Facebook", request.analytics);
    services_.notifications.notify(requestFinished(request.type), FinishedRequest{request, event});

    // The reference above points into the queue, so the callback, the hit and the notification all
    // have to come before this.
    queue_.end();
    if (auto next = queue_.takeNext())
        start(*std::move(next));
}

void SocialClient::fail(const SocialRequest& request) {
    if (!request.analytics.empty())
        services_.analytics.sendErrorHit("FB-Request Failed (Login Failure): " + request.analytics);
    callBack(request, failureOf(request));
}

void SocialClient::failWaiting() {
    // The queue is emptied before the first callback runs, so requests made by these callbacks go
    // into a fresh queue and are not failed along with the rest.
    for (const SocialRequest& request : queue_.takeWaiting())
        fail(request);
}

void SocialClient::callBack(const SocialRequest& request, const SocialEvent& event) {
    // An exception let through here would skip the end of finish, and the request would stay in
    // hand and hold up those that wait.
    try {
        if (request.callback)
            request.callback(event);
    } catch (const std::exception& error) {
        services_.engine.console().print(std::string("Failed on request callback: ") + error.what());
    }
}

} // namespace mw::zm
