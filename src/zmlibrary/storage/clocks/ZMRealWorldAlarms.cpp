/*
 * Keeps a list of signals with wall-clock times, sorted by time, and writes it to disk on each
 * change. A single timer is armed for the next alarm; when it fires, the alarms due by then are
 * notified and the timer is armed again. Notified alarms stay in the list until
 * cleanAlarmsOfUpTo() or cancelAllAlarms() removes them. Those already past at loading are not
 * fired by the timer but wait for notifyPastAlarmsOf().
 */
#include "zmlibrary/storage/clocks/ZMRealWorldAlarms.h"

#include "base/Json.h"
#include "engine/time/WallClock.h"
#include "zmlibrary/storage/documents/StoredShape.h"
#include "zmlibrary/storage/documents/TableBackend.h"

#include <algorithm>

namespace mw::zm {
namespace {

constexpr std::string_view kAlarmTimer = "kAlarm";

/// The schedule as it is saved: a signal of names, or of numbers, which stand for their text, and a time.
StoredShape scheduleShape() {
    const StoredShape name = StoredShape::text() | StoredShape::number();
    return StoredShape::list(StoredShape::record(
        {{"notification", name | StoredShape::list(name)}, {"time", StoredShape::time()}}));
}

} // namespace

ZMRealWorldAlarms::ZMRealWorldAlarms(const StorageServices& services, Config config)
    : ZMGameObject(services, {}, std::move(config.gameObjectNotifications)), tables_(services.tableToDisk),
      filename_(std::move(config.filename)) {}

void ZMRealWorldAlarms::newAbsoluteAlarm(const SignalPath& notification, WallTime time) {
    // The binary searches in setAlarmTimer() rely on this order; alarms of the same time stay in
    // the order they were added.
    schedule_.insert(std::ranges::upper_bound(schedule_, time, {}, &Alarm::time), {notification, time});
    setAlarmTimer(now());
    save();
}

void ZMRealWorldAlarms::cleanAlarmsOfUpTo(const SignalPath& notification, WallTime upTo) {
    std::erase_if(schedule_, [&](const Alarm& alarm) {
        // An alarm at exactly `upTo` stays, while notifyPastAlarmsOf() includes its limit.
        return alarm.notification.names() == notification.names() && alarm.time < upTo;
    });
    setAlarmTimer(now());
    save();
}

void ZMRealWorldAlarms::cancelAllAlarms() {
    schedule_.clear();
    // Needed here because setAlarmTimer() leaves a running timer alone when no alarm is next.
    stopTimer(kAlarmTimer);
    save();
}

void ZMRealWorldAlarms::notifyPastAlarmsOf(const SignalPath& notification) {
    const WallTime upTo = now();
    // Listeners may change the schedule.
    for (const Alarm& alarm : std::vector(schedule_))
        if (alarm.notification.names() == notification.names() && alarm.time <= upTo)
            core().notifications.notify(alarm.notification, alarm.time);
}

bool ZMRealWorldAlarms::save() {
    Json list = Json::array();
    for (const auto& [notification, time] : schedule_) {
        const auto& names = notification.names();
        list.push_back({{"notification", names.size() == 1 ? Json(names.front()) : Json(names)},
                        {"time", time.time_since_epoch().count()}});
    }
    return tables_.write(list, filename_);
}

void ZMRealWorldAlarms::load() {
    schedule_.clear();
    for (const Json& record : tables_.read(filename_, scheduleShape())) {
        std::vector<std::string> names;
        // A signal of one name is saved as a plain value, and iterating over a plain JSON value
        // yields that value once, so both forms go through this loop. A number 7 becomes the name
        // "7".
        for (const Json& name : member(record, "notification"))
            names.push_back(name.is_string() ? name.get<std::string>() : toJsonText(name));
        if (const auto time = numberAt(record, "time"); time && !names.empty())
            schedule_.push_back({SignalPath::of(std::move(names)), WallTime(Seconds(*time))});
    }
    std::ranges::stable_sort(schedule_, {}, &Alarm::time);
    setAlarmTimer(now());
}

void ZMRealWorldAlarms::onStart() {
    // Without an earlier armed time, load() arms only for alarms later than now.
    skippedTime_.reset();
    load();
}

void ZMRealWorldAlarms::onStop() {
    save();
    skippedTime_.reset();
}

WallTime ZMRealWorldAlarms::now() const {
    return core().engine.wallClock().now();
}

void ZMRealWorldAlarms::setAlarmTimer(WallTime base) {
    // The armed alarm may have come due before its timer fired. Armed for 100, with an alarm for
    // 200 added at 105, the search starts at 100 and the delay is 0; searching past 105 would arm
    // for 200 and lose the first.
    const bool overdue = skippedTime_ && *skippedTime_ <= base;
    const auto next = overdue ? std::ranges::lower_bound(schedule_, *skippedTime_, {}, &Alarm::time)
                              : std::ranges::upper_bound(schedule_, base, {}, &Alarm::time);
    if (next == schedule_.end())
        return;
    // Counting from any earlier moment than now would make the alarm late by the difference.
    skippedTime_ = next->time;
    startTimer(kAlarmTimer, std::max(Seconds(), next->time - now()),
               [this, from = next->time] { fire(from); });
}

void ZMRealWorldAlarms::fire(WallTime from) {
    // Cleared before the listeners run, since one that changes the schedule calls setAlarmTimer(),
    // which would otherwise take this alarm as overdue and arm it again.
    skippedTime_.reset();
    const WallTime upTo = now();
    for (const Alarm& alarm : std::vector(schedule_))
        if (alarm.time >= from && alarm.time <= upTo)
            core().notifications.notify(alarm.notification, alarm.time);
    // A listener may have ended this object. Arming from `upTo` and not from a fresh now() still
    // catches an alarm that came due while the listeners ran.
    if (!gameObject_isDead())
        setAlarmTimer(upTo);
}

} // namespace mw::zm
