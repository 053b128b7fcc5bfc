/*
 * Plays the platform's part in remote notifications: the code under test subscribes through
 * listen(), and the test then emits a token or a notification, which reaches the matching handler
 * of each live subscription.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/native/Extensions.h"
#include "zmlibrary/services/RemoteNotifications.h"

#include <variant>

namespace mw::test {

/// A platform whose tokens and notifications the test hands over, and which counts requests for a token.
class RecordingRemoteNotifications : public zm::RemoteNotificationsExtension {
public:
    static RecordingRemoteNotifications& installIn(Engine& engine) {
        const auto platform = std::make_shared<RecordingRemoteNotifications>();
        engine.extensions().install<zm::RemoteNotificationsExtension>(platform);
        return *platform;
    }

    Subscription listen(Handlers handlers) override {
        // The handlers are moved into the connected function, so they live as long as the
        // connection does.
        return deliveries_.connect([handlers = std::move(handlers)](const Delivery& delivery) {
            if (const auto* const token = std::get_if<std::string>(&delivery))
                handlers.onRegistered(*token);
            else
                handlers.onNotification(std::get<Notification>(delivery));
        });
    }
    // Only counts; no token arrives until the test calls deliverToken().
    void registerForRemoteNotifications() override { ++registrations; }

    void deliverToken(const std::string& token) { deliveries_.emit(token); }
    void deliver(const Notification& notification) { deliveries_.emit(notification); }

    int registrations = 0;

private:
    using Delivery = std::variant<std::string, Notification>;
    // One signal for both kinds lets the single Subscription from listen() cover both handlers.
    Signal<const Delivery&> deliveries_;
};

} // namespace mw::test
