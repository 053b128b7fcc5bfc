/// Schedules the device's local notifications, with the player's consent and at decent hours.
#pragma once

#include "zmlibrary/services/ZMLocalNotificationsConfig.h"

#include <string_view>

namespace mw::zm {

struct StorageServices;

/// The maker's own native extension, which is preferred to the platform's notifications.
class ZMNNativeLocalNotifications : public NotificationScheduler {
public:
    /// Of Android; 0 when the device reports none.
    [[nodiscard]] virtual int apiLevel() const { return 0; }
};

class ZMLocalNotifications {
public:
    /// Where the second phone platform's wrapper is provided to the loader, as a `NotificationScheduler`.
    static constexpr std::string_view kWinPhoneSchedulerPath = "zmlibrary.ZMWPWrappers.WPLocalNotifications";

    struct Occurrence {
        bool scheduled = false;
        /// It fell outside the window.
        bool rescheduled = false;
        Seconds secondsFromNow{};
    };

    struct Registration {
        /// All of the occurrences; otherwise none of them is.
        bool scheduled = false;
        /// Refused because notifications are off.
        bool disabled = false;
        std::vector<Occurrence> occurrences{};
    };

    /// A calendar date and time of day in UTC.
    struct UTCDate {
        int year = 1970;
        int month = 1;
        int day = 1;
        int hour = 0;
        int min = 0;
        int sec = 0;

        friend bool operator==(const UTCDate&, const UTCDate&) = default;
    };

    ZMLocalNotifications(const StorageServices& services, ZMLocalNotificationsConfig config);

    [[nodiscard]] bool getEnableLocalNotifications() const { return isEnabled_; }
    /// Reads the stored switch again and answers it.
    bool initEnableLocalNotifications();
    /// A change is saved at once; switching off cancels whatever is scheduled.
    void setEnableLocalNotifications(bool enabled, bool force = false);

    /// Schedules one occurrence and `repeatTimes` further ones, whatever the switch says.
    Registration registerNotification(const NotificationOptions& options, Seconds secondsFromNow,
                                      int repeatTimes = 0, Seconds repeatAfterSeconds = {});
    Registration registerIfEnabled(const NotificationOptions& options, Seconds secondsFromNow,
                                   int repeatTimes = 0, Seconds repeatAfterSeconds = {});
    /// Takes only the alert, the badge and the sound, and minds neither the switch nor the window.
    void registerUTC(const NotificationOptions& options, const UTCDate& utcDate);
    void unregisterAll();
    /// Does nothing while notifications are off.
    void clearBadge();

    /// A notification of the configuration, which analytics will know by its name; null when there is none.
    [[nodiscard]] const NotificationOptions* definition(std::string_view name) const;

    /// None for an instant that no calendar shows.
    [[nodiscard]] static std::optional<UTCDate> formatUTCDate(WallTime time);
    /// None while the clock reads no calendar time.
    [[nodiscard]] std::optional<UTCDate> getUTCDate() const;

private:
    [[nodiscard]] NotificationScheduler& chooseScheduler() const;
    void probePermission();

    const StorageServices& services_;
    ZMLocalNotificationsConfig config_;
    NotificationScheduler& scheduler_;
    bool isEnabled_ = false;
};

} // namespace mw::zm
