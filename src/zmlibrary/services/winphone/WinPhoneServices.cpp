/*
 * Implements the platform's service interfaces as thin wrappers that pack their arguments into
 * JSON and send them over a `WinPhoneChannel`. Rating, sharing, notifications and the device id
 * are finished when the call returns, with the answer, if one is used, read on the spot. Social
 * operations instead send a ticket along, and their outcome comes later through one shared event
 * that is parsed into a `SocialEvent`. Answers are checked for their JSON type before use, so a
 * null from an unanswered call becomes an empty result.
 */
#include "zmlibrary/services/winphone/WinPhoneServices.h"

#include "base/Json.h"
#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/services/ZMLocalNotifications.h"
#include "zmlibrary/services/winphone/WPDisplayWrapper.h"
#include "zmlibrary/services/winphone/WinPhoneAds.h"

#include <ctime>

namespace mw::zm {
namespace {

Json utcDate(const ZMLocalNotifications::UTCDate& date) {
    return {{"year", date.year}, {"month", date.month}, {"day", date.day},
            {"hour", date.hour}, {"min", date.min},     {"sec", date.sec}};
}

// An unknown name gives no type, which makes `socialEventOf` discard the whole event. An unknown
// phase is milder: it becomes `None` and the event still goes out.
std::optional<SocialEvent::Type> typeNamed(std::string_view name) {
    if (name == "session")
        return SocialEvent::Type::Session;
    if (name == "request")
        return SocialEvent::Type::Request;
    if (name == "dialog")
        return SocialEvent::Type::Dialog;
    return std::nullopt;
}

SocialEvent::Phase phaseNamed(std::string_view name) {
    using Phase = SocialEvent::Phase;
    return name == "login"            ? Phase::Login
           : name == "loginFailed"    ? Phase::LoginFailed
           : name == "loginCancelled" ? Phase::LoginCancelled
           : name == "logout"         ? Phase::Logout
                                      : Phase::None;
}

std::optional<SocialEvent> socialEventOf(const Json& fields) {
    const auto type = typeNamed(fields.value("type", ""));
    if (!type)
        return std::nullopt;
    SocialEvent event{.type = *type,
                      .phase = phaseNamed(fields.value("phase", "")),
                      .isError = fields.value("isError", false),
                      .response = fields.value("response", "")};
    // A ticket is taken only from a whole number of zero or more, so that -1, 2.5 or "7" never
    // turns into some other operation's ticket. In those cases the event keeps its default ticket
    // and is still delivered.
    if (const auto ticket = fields.find("ticket");
        ticket != fields.end() && ticket->is_number_integer() && ticket->get<long long>() >= 0)
        event.ticket = ticket->get<SocialTicket>();
    return event;
}

// `None` travels as an empty string, so the `httpMethod` key is there in every request.
std::string_view methodName(GraphCall::Method method) {
    switch (method) {
    case GraphCall::Method::Get:
        return "GET";
    case GraphCall::Method::Post:
        return "POST";
    case GraphCall::Method::None:
        break;
    }
    return "";
}

} // namespace

bool RateWrapper::rate() {
    channel_.call("WP8-rateApp");
    return true;
}

std::string SystemInfoWrapper::getAnonId() const {
    const Json answer = channel_.call("WP8-getAnonId");
    return answer.is_string() ? answer.get<std::string>() : "";
}

// All three keys are always sent; without an image the filename is empty.
void WPShareWrapper::share(const ShareItems& items) {
    channel_.call("WP8-ZMShare", {{"message", items.message},
                                  {"url", items.url},
                                  {"filename", items.image ? items.image->filename : ""}});
}

std::optional<NotificationScheduler::Id>
WPLocalNotifications::scheduleNotification(When when, const NotificationContent& content) {
    Json payload{{"alert", content.alert}, {"title", appName_}};
    // The payload gets exactly one of two time keys: a delay of 90 seconds travels as
    // `secondsFromNow` 90, a wall time as `coordinatedUniversalTime` with its six parts. A wall
    // time that cannot be formatted returns before the call, so the native side hears nothing of
    // it.
    if (const auto* delay = std::get_if<Seconds>(&when))
        payload["secondsFromNow"] = delay->count();
    else if (const auto date = ZMLocalNotifications::formatUTCDate(std::get<WallTime>(when)))
        payload["coordinatedUniversalTime"] = utcDate(*date);
    else
        return std::nullopt;
    // Anything but a whole number, including the null of an unanswered call, means there is no id
    // to cancel by later.
    const Json answer = channel_.call("WP8-scheduleNotification", payload);
    return answer.is_number_integer() ? std::optional<Id>(answer.get<Id>()) : std::nullopt;
}

// Without an id the key still travels, holding null.
void WPLocalNotifications::cancelNotification(std::optional<Id> id) {
    channel_.call("WP8-cancelNotification", {{"notificationId", id ? Json(*id) : Json()}});
}

// Listening starts here, before a listener can be set, so events that come earlier are parsed and
// dropped. The handler captures `this`; `events_` is the last member and therefore destroyed
// first, which ends the subscription while `listener_` still exists.
WPFacebookWrapper::WPFacebookWrapper(EventBus& events, std::string appId)
    : channel_(events), appId_(std::move(appId)) {
    events_ = channel_.listen("WP8-WPFacebookWrapper.listener", [this](const Json& fields) {
        if (const auto event = socialEventOf(fields); event && listener_)
            listener_(*event);
        return Json();
    });
}

std::optional<AccessToken> WPFacebookWrapper::getCurrentAccessToken() {
    const Json answer = channel_.call("WP8-WPFacebookWrapper.getCurrentAccessToken");
    if (!answer.is_object() || !answer.contains("token"))
        return std::nullopt;
    AccessToken token{.token = answer.value("token", "")};
    // The expiry is optional: when it is missing or no number, the token is still returned with
    // its default `expirationDate`. Missing permissions likewise become an empty set of them.
    if (const auto expiry = answer.find("expirationDate"); expiry != answer.end() && expiry->is_number())
        token.expirationDate = expiry->get<double>();
    token.grantedPermissions = answer.value("grantedPermissions", Permissions{});
    return token;
}

// The call's direct answer is ignored here and in the three operations below; the ticket is what
// ties a later event to its operation. The app id goes along with each login, as no earlier call
// sends it.
void WPFacebookWrapper::login(SocialTicket ticket, const Permissions& permissions) {
    channel_.call("WP8-WPFacebookWrapper.login",
                  {{"appId", appId_}, {"permissions", permissions}, {"ticket", ticket}});
}

void WPFacebookWrapper::logout(SocialTicket ticket) {
    channel_.call("WP8-WPFacebookWrapper.logout", {{"ticket", ticket}});
}

void WPFacebookWrapper::request(SocialTicket ticket, const GraphCall& call) {
    channel_.call("WP8-WPFacebookWrapper.request", {{"path", call.path},
                                                    {"httpMethod", methodName(call.httpMethod)},
                                                    {"params", call.params},
                                                    {"ticket", ticket}});
}

void WPFacebookWrapper::showDialog(SocialTicket ticket, const std::string& action,
                                   const SocialParams& params) {
    channel_.call("WP8-WPFacebookWrapper.showDialog",
                  {{"action", action}, {"params", params}, {"ticket", ticket}});
}

// Only registers factories, and the wrappers are made when those run. The factories hold the event
// bus and `services` by reference, so both must outlive them; the app name is likewise read only
// then.
void provideWinPhoneWrappers(const CoreServices& services, std::string socialAppId) {
    EventBus& events = services.engine.events();
    ZMRequire& modules = services.modules;
    modules.provide<RateBridge>(RateBridge::kModulePath,
                                [&events] { return std::make_shared<RateWrapper>(events); });
    modules.provide<ShareBridge>(ShareBridge::kModulePath,
                                 [&events] { return std::make_shared<WPShareWrapper>(events); });
    modules.provide<NotificationScheduler>(ZMLocalNotifications::kWinPhoneSchedulerPath, [&services] {
        return std::make_shared<WPLocalNotifications>(services.engine.events(), services.build.appName);
    });
    modules.provide<SocialNetworkPlugin>(SocialNetworkPlugin::kWinPhonePath,
                                         [&events, appId = std::move(socialAppId)] {
                                             // Copies the id instead of moving it out, so the
                                             // factory can run again and still have it.
                                             return std::make_shared<WPFacebookWrapper>(events, appId);
                                         });
    modules.provide<SystemInfoWrapper>(SystemInfoWrapper::kModulePath,
                                       [&events] { return std::make_shared<SystemInfoWrapper>(events); });
    modules.provide<WPDisplayWrapper>(WPDisplayWrapper::kModulePath,
                                      [&services] { return std::make_shared<WPDisplayWrapper>(services); });
    provideWinPhoneAds(services);
}

} // namespace mw::zm
