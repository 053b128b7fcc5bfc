/*
 * Takes the place of the social network's plug-in and splits each operation in two: the request is
 * noted with its ticket, and the test later sends the event that ends it. Only the latest ticket
 * is kept, so an earlier operation can't be answered once another has begun.
 */
#pragma once

#include "zmlibrary/services/social/SocialNetworkPlugin.h"

namespace mw::test {

/// A social plug-in that notes what it is asked, and answers when the test says so.
class ScriptedSocialPlugin final : public zm::SocialNetworkPlugin {
public:
    using Event = zm::SocialEvent;

    void setFBConnectListener(Listener given) override { listener = std::move(given); }
    std::optional<zm::AccessToken> getCurrentAccessToken() override { return token; }

    void login(zm::SocialTicket given, const zm::Permissions& permissions) override {
        // Only the last permission is named: "a" and "b" give "login b", and none gives "login "
        // with its space.
        note(given, "login " + (permissions.empty() ? "" : permissions.back()));
    }
    void logout(zm::SocialTicket given) override { note(given, "logout"); }
    void request(zm::SocialTicket given, const zm::GraphCall& call) override {
        note(given, call.path, call.params);
    }
    void showDialog(zm::SocialTicket given, const std::string& action,
                    const zm::SocialParams& sent) override {
        note(given, "dialog " + action, sent);
    }
    // Has no ticket, so it bypasses note() and leaves `ticket` and `params` of the operation
    // before it.
    void publishInstall() override { operations.emplace_back("publish install"); }

    /// These answer the latest operation.
    void send(Event event) {
        // Overwrites whatever ticket the event came with. The listener must have been set before.
        event.ticket = ticket;
        listener(std::move(event));
    }
    void answer(std::string response) { send({.response = std::move(response)}); }
    void grant(zm::Permissions permissions = {"public_profile"}) {
        // Set before the event goes out, so that a listener that asks for the current token finds
        // it.
        token = {.token = "SECRET", .grantedPermissions = std::move(permissions)};
        send({Event::Type::Session, Event::Phase::Login});
    }

    std::optional<zm::AccessToken> token;
    Listener listener;
    std::vector<std::string> operations;
    /// Of the latest operation.
    zm::SocialTicket ticket = 0;
    zm::SocialParams params;

private:
    void note(zm::SocialTicket given, std::string operation, zm::SocialParams sent = {}) {
        ticket = given;
        params = std::move(sent);
        operations.push_back(std::move(operation));
    }
};

} // namespace mw::test
