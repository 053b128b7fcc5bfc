#pragma once

#include "zmlibrary/services/RemoteNotifications.h"
#include "zmlibrary/services/ServiceConfigs.h"

namespace mw::zm {

struct LibraryServices;

/// Registers the device's token with the push service, and follows the link that a notification carries:
/// at once, or when the player asks to see a notification that came while the app was in front.
/// Without credentials no token is sent; without the extension nothing arrives.
class ZMPush {
public:
    ZMPush(const LibraryServices& services, ZMPushConfig config);

    void receivedNotification(const RemoteNotificationsExtension::Notification& notification);
    /// Opens the message's first plain-HTTP address, or else the link that the pattern finds in it.
    void handle(const std::string& message) const;

    /// The address that the pattern finds in the message, if it finds any.
    [[nodiscard]] std::optional<std::string> linkIn(const std::string& message) const;

private:
    void registerToken(const std::string& token);

    const LibraryServices& services_;
    ZMPushConfig config_;
    Subscription listening_;
};

} // namespace mw::zm
