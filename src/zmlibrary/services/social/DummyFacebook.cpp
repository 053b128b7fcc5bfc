/*
 * Plays a social network without any connection: logins and feed dialogs are shown as alerts, and
 * graph requests get canned replies chosen by path. The chosen user lives in user_ and is mirrored
 * in the settings, from which a later login takes it up without asking. Results go through answer,
 * which stamps the caller's ticket on the event and hands it to the listener after a short delay.
 */
#include "zmlibrary/services/social/DummyFacebook.h"

#include "base/Json.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/native/Dialogs.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

namespace mw::zm {
namespace {

using Type = SocialEvent::Type;
using Phase = SocialEvent::Phase;

constexpr std::string_view kUserKey = "kDummyZMFBCurrentUser";
// The length of this array sets the number of users, and user 3 has the score at index 2. The
// login alert names its users by hand, so the two must be changed together.
constexpr int kScores[] = {2, 2, 3};
constexpr int kUsers = std::size(kScores);
constexpr const char* kUnsupported = "unsupported operation";

std::string nameOf(int user) {
    return "Fake Facebook User #" + std::to_string(user);
}

Json recordOf(int user) {
    // User 2 gets "fake-2222222222". The digit is made by adding to '0', which works for users up
    // to 9.
    return {{"id", "fake-" + std::string(10, static_cast<char>('0' + user))},
            {"name", nameOf(user)},
            {"first_name", "Fake #" + std::to_string(user)},
            {"last_name", "Friend"},
            {"score", {{"data", Json::array({{{"score", kScores[user - 1]}}})}}}};
}

Json friendWithoutApp() {
    return {{"id", "fake-88123123123"},
            {"name", "Without App Friend #1"},
            {"first_name", "Fake #1"},
            {"last_name", "Friend"}};
}

SocialEvent listOf(const Json& entries) {
    return {.response = toJsonText({{"data", entries}})};
}

std::string valueOr(const SocialParams& params, const std::string& name, const std::string& fallback) {
    return params.contains(name) ? params.at(name) : fallback;
}

} // namespace

void DummyFacebook::provide(const StorageServices& services) {
    // The factory keeps a reference to the services, so they must outlive it. A shared pointer is
    // required, since the alerts call weak_from_this.
    services.modules.provide<SocialNetworkPlugin>(
        kDummyPath, [&services] { return std::make_shared<DummyFacebook>(services); });
}

DummyFacebook::DummyFacebook(const StorageServices& services)
    : services_(services), timers_(services.timers) {}

std::optional<AccessToken> DummyFacebook::getCurrentAccessToken() {
    if (!user_)
        return std::nullopt;
    return AccessToken{.token = std::to_string(*user_),
                       .grantedPermissions = {"public_profile", "user_friends", "publish_actions"}};
}

Json DummyFacebook::rawCurrentUserInfo() const {
    return user_ ? recordOf(*user_) : Json();
}

void DummyFacebook::become(std::optional<int> user) {
    user_ = user;
    // A logout writes null over the remembered number.
    services_.settings.write(kUserKey, user ? Json(*user) : Json());
}

void DummyFacebook::login(SocialTicket ticket, const Permissions&) {
    // An empty optional compares as less than 1, so a missing setting fails the range test. The
    // test also keeps a stray number from reaching recordOf, where it would index past kScores.
    if (const auto saved = services_.settings.read<int>(kUserKey); !user_ && saved >= 1 && saved <= kUsers)
        user_ = saved;
    if (user_)
        return answer(ticket, {Type::Session, Phase::Login});

    services_.engine.dialogs().showAlert(
        {.title = "DummyFacebook",
         .message = "Who do you wish to login as?",
         .buttons = {"Abort", nameOf(1), nameOf(2), nameOf(3)},
         .onAnswer = [weak = weak_from_this(), ticket](std::optional<std::size_t> button) {
             // The alert may be answered after this object has gone, in which case nothing
             // happens.
             if (const auto self = weak.lock()) {
                 // "Abort" takes index 0, so the other indexes equal the user numbers. A dismissed
                 // alert gives an empty optional, which compares as less than 0 and so cancels
                 // like "Abort".
                 self->become(button > 0U ? std::optional(static_cast<int>(*button)) : std::nullopt);
                 self->answer(ticket, {Type::Session, self->user_ ? Phase::Login : Phase::LoginCancelled});
             }
         }});
}

void DummyFacebook::logout(SocialTicket ticket) {
    become(std::nullopt);
    answer(ticket, {Type::Session, Phase::Logout});
}

void DummyFacebook::request(SocialTicket ticket, const GraphCall& call) {
    answer(ticket, graphAnswer(call.path));
}

SocialEvent DummyFacebook::graphAnswer(const std::string& path) const {
    if (path == "me")
        return {.isError = !user_,
                .response = user_ ? toJsonText(recordOf(*user_)) : "Not logged, or not self + dummyzmfb"};
    if (text::contains(path, "me/invitable_friends"))
        return listOf(Json::array({friendWithoutApp()}));
    if (text::contains(path, "me/friends")) {
        Json friends = Json::array();
        // User 2 sees users 1 and 3. While logged out, user_ is empty and differs from each
        // number, so all three are listed.
        for (int user = 1; user <= kUsers; ++user)
            if (user != user_)
                friends.push_back(recordOf(user));
        return listOf(friends);
    }
    // The search starts at index 1, so something, such as an id, must stand before the slash.
    if (path.find("/apprequests", 1) != path.npos)
        return listOf(Json::array());
    services_.engine.console().print("DummyFacebook request doesn't know how to handle this path: " +
                                     withoutTokens(path));
    return {.isError = true, .response = kUnsupported};
}

void DummyFacebook::showDialog(SocialTicket ticket, const std::string& action, const SocialParams& params) {
    if (action != "feed") {
        services_.engine.console().print("DummyFacebook showDialog doesn't know how to handle this action:" +
                                         action);
        return answer(ticket, {.type = Type::Dialog, .isError = true, .response = kUnsupported});
    }
    services_.engine.dialogs().showAlert(
        {.title = valueOr(params, "caption", "DummyZMFB"),
         .message = valueOr(params, "description", ""),
         .buttons = {"Share!", "No"},
         .onAnswer = [weak = weak_from_this(), ticket](std::optional<std::size_t> button) {
             // Only "Share!", at index 0, is a success; "No" and a dismissed alert, whose empty
             // optional differs from 0, are both errors.
             if (const auto self = weak.lock())
                 self->answer(ticket, {.type = Type::Dialog, .isError = button != 0U});
         }});
}

void DummyFacebook::answer(SocialTicket ticket, SocialEvent event) {
    event.ticket = ticket;
    // The delay of 100 to 150 milliseconds keeps the listener from being called inside the request
    // itself. It is looked up when the timer fires, so one set in the meantime gets the event.
    timers_.startTimer(Milliseconds(services_.engine.random().integer(100, 150)),
                       [this, event = std::move(event)] {
                           if (listener_)
                               listener_(event);
                       });
}

} // namespace mw::zm
