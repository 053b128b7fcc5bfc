/// The platform's remote (push) notifications, as a native extension: absent on the desktop.
#pragma once

#include "base/Signal.h"

#include <functional>
#include <string>

namespace mw::zm {

class RemoteNotificationsExtension {
public:
    struct Notification {
        /// The message.
        std::string alert;
        /// The app was in front when it arrived.
        bool active = false;
    };

    struct Handlers {
        /// The device's token, each time the platform hands one over.
        std::function<void(const std::string& token)> onRegistered;
        std::function<void(const Notification& notification)> onNotification;
    };

    virtual ~RemoteNotificationsExtension() = default;

    virtual Subscription listen(Handlers handlers) = 0;
    /// Asks the platform for a token, which comes to `onRegistered`.
    virtual void registerForRemoteNotifications() = 0;
};

} // namespace mw::zm
