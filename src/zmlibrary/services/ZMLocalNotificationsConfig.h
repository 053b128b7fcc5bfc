#pragma once

#include "engine/native/Notifications.h"

namespace mw::zm {

/// Hours of the device's local day: from `from` o'clock until just before `to`.
struct TimeWindow {
    int from = 0;
    int to = 24;
    /// A notification outside the window is refused, instead of moved to the window's next opening.
    bool dontReschedule = false;
};

struct NotificationOptions {
    /// Its `custom["pretty"]` names the notification in analytics.
    NotificationContent content{};
    std::optional<TimeWindow> timeWindow{};
};

struct ZMLocalNotificationsConfig {
    /// Notifications are off until the player switches them on.
    bool startsDisabled = false;
    /// Ready-made notifications, by name.
    std::map<std::string, NotificationOptions, std::less<>> definitions{};
};

} // namespace mw::zm
