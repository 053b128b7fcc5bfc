/// Signals that are notified at moments of the wall clock, and saved until they are cleaned away.
#pragma once

#include "zmlibrary/core/ZMGameObject.h"
#include "zmlibrary/storage/StorageServices.h"

namespace mw::zm {

/// An alarm's payload is its `WallTime`. A start doesn't notify the alarms that passed while the game was
/// closed: ask for them with notifyPastAlarmsOf(). Every change is saved at once.
class ZMRealWorldAlarms : public ZMGameObject {
public:
    struct Config {
        std::string filename = "zmrealworldalarms.json";
        GameObjectNotifications gameObjectNotifications{};
    };

    ZMRealWorldAlarms(const StorageServices& services, Config config);

    /// Alarms of the same moment are notified in the order they were added.
    void newAbsoluteAlarm(const SignalPath& notification, WallTime time);
    void newAlarm(const SignalPath& notification, Seconds deltaTime) {
        newAbsoluteAlarm(notification, now() + deltaTime);
    }

    /// Removes those before `upTo`.
    void cleanAlarmsOfUpTo(const SignalPath& notification, WallTime upTo);
    void cleanAlarmsOf(const SignalPath& notification) { cleanAlarmsOfUpTo(notification, now()); }
    void cancelAllAlarmsOf(const SignalPath& notification) {
        cleanAlarmsOfUpTo(notification, WallTime::max());
    }
    void cancelAllAlarms();

    void notifyPastAlarmsOf(const SignalPath& notification);

    bool save();
    void load();

protected:
    void onStart() override;
    void onStop() override;

private:
    struct Alarm {
        SignalPath notification;
        WallTime time;
    };

    [[nodiscard]] WallTime now() const;
    void setAlarmTimer(WallTime base);
    void fire(WallTime from);

    TableBackend& tables_;
    std::string filename_;
    /// In ascending time.
    std::vector<Alarm> schedule_;
    /// The moment of the alarm that the timer is set for, which passes unnoticed during a suspension.
    std::optional<WallTime> skippedTime_;
};

} // namespace mw::zm
