/// Notifications that the game leaves with the device, to call the player back.
#pragma once

#include "base/Color.h"
#include "base/Time.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace mw {

class Engine;

struct NotificationContent {
    /// Free data that comes back in the `NotificationEvent`.
    using Custom = std::map<std::string, std::string>;

    struct Led {
        Milliseconds timeOn{};
        Milliseconds timeOff{};
    };

    std::string alert{};
    /// For the application's icon.
    std::optional<int> badge{};
    /// "default" or a sound's name; empty leaves it to the device.
    std::string sound{};
    Custom custom{};
    /// Hints for devices that can follow them.
    std::optional<Color> iconColor{};
    std::optional<bool> useLargeIcon{};
    std::optional<Led> led{};
};

/// The application was opened from a notification.
struct NotificationEvent {
    enum class Type { Local, Remote };

    Type type = Type::Local;
    NotificationContent::Custom custom{};
};

class NotificationScheduler {
public:
    using Id = int;
    /// A delay, or an instant.
    using When = std::variant<Seconds, WallTime>;

    virtual ~NotificationScheduler() = default;

    /// Nothing when it was not scheduled.
    virtual std::optional<Id> scheduleNotification(When when, const NotificationContent& content) = 0;
    /// Without an identifier, all of the application's.
    virtual void cancelNotification(std::optional<Id> id = {}) = 0;
};

/// The extension that a platform may offer in place of the built-in notifications.
class NotificationsPlugin : public NotificationScheduler {};

/// The built-in notifications. The pending ones are kept in the documents folder, but a desktop has nobody
/// to deliver them while the game is closed: one is shown only if it falls due while the game is suspended.
/// Nor does a desktop tell whether it was clicked, so coming back to the game counts as opening it.
class Notifications final : public NotificationScheduler {
public:
    struct Pending {
        Id id = 0;
        WallTime due;
        NotificationContent content;
    };

    explicit Notifications(Engine& engine) : engine_(engine) {}

    /// One whose time has already passed is dropped.
    std::optional<Id> scheduleNotification(When when, const NotificationContent& content) override;
    void cancelNotification(std::optional<Id> id = {}) override;
    /// The earliest first.
    [[nodiscard]] const std::vector<Pending>& pending();

    [[nodiscard]] int badgeNumber() const { return badge_; }
    void setBadgeNumber(int number) { badge_ = number; }

    /// Shows those that have fallen due; the host calls it while the game is suspended.
    void deliverDue();
    /// The engine calls these as the game leaves the front and as it comes back.
    void dropDue();
    void openDelivered();

private:
    [[nodiscard]] std::vector<Pending>& list();
    std::vector<Pending> takeDue();
    void save();

    Engine& engine_;
    /// Read at its first use.
    std::optional<std::vector<Pending>> pending_;
    std::optional<NotificationEvent> delivered_;
    Id lastId_ = 0;
    int badge_ = 0;
};

} // namespace mw
