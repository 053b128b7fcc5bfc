/*
 * Each clock is held as a JSON record of seconds in `asyncData_` and turned into a ClockData when
 * it is looked at. Operations on a single clock read it, work out its new moments and store the
 * whole record again through write(), which announces it and may save it. The announcements come
 * out of the payload function that storeConfig() hands to the store, and that function also feeds
 * `onClock`. Starting restores the records and then sets off a repeating timer, which
 * ticksMatterFrom() allows to idle while a tick would change nothing.
 */
#include "zmlibrary/storage/clocks/ZMRealWorldClocks.h"

#include "base/Json.h"
#include "engine/time/WallClock.h"

#include <limits>

namespace mw::zm {
namespace {

/// Instants are saved as fractions, so a clock's end is woken for a little early rather than a tick late.
constexpr Milliseconds kEarly = 1ms;

// Both ends are needed for a clock; a missing pause only means that it runs.
std::optional<ClockData> clockOf(const Json& record) {
    const auto start = numberAt(record, "startTime");
    const auto end = numberAt(record, "endTime");
    if (!start || !end)
        return std::nullopt;
    ClockData clock{WallTime(Seconds(*start)), WallTime(Seconds(*end))};
    if (const auto pause = numberAt(record, "pauseTime"))
        clock.pauseTime = WallTime(Seconds(*pause));
    return clock;
}

Json recordOf(const ClockData& clock) {
    Json record{{"startTime", clock.startTime.time_since_epoch().count()},
                {"endTime", clock.endTime.time_since_epoch().count()}};
    if (clock.pauseTime)
        record["pauseTime"] = clock.pauseTime->time_since_epoch().count();
    return record;
}

// The payload function keeps a reference to `onClock`, which must therefore outlive the store. It
// does, as it is declared before `asyncData_` and the class can't be copied.
ZMAsyncData::Config storeConfig(const ZMRealWorldClocks::Config& config,
                                Signal<const ClockAnnouncement&>& onClock) {
    return {.filename = config.filename,
            .dataNotifications = config.dataNotifications,
            .notificationsPrefix = config.notificationsPrefix,
            .shouldNotifyNils = false,
            .staticFields = config.staticFields,
            .makePayload =
                [&onClock, byName = config.announceByName](const ZMAsyncData::Change& change) {
                    const auto clock = clockOf(change.value);
                    if (!clock)
                        return std::any();
                    ClockAnnouncement announcement{*clock, change.key};
                    // Emitted before the announcement is moved into the payload, so that listeners
                    // get it intact.
                    onClock.emit(announcement);
                    return byName ? std::any(std::move(announcement)) : std::any();
                },
            // A clock that has lost a moment is no clock. Its moments are any that the clock can read, also
            // where it was set to no calendar time: its owner knows what to make of them.
            .shape = StoredShape::record({}, StoredShape::record({{"startTime", StoredShape::clockReading()},
                                                                  {"endTime", StoredShape::clockReading()},
                                                                  {"pauseTime", StoredShape::clockReading()}})
                                                 .whole())};
}

} // namespace

// storeConfig() still reads `config` after two of its members were moved out, so it must not use
// `gameObjectNotifications` or `ticksHeard`.
ZMRealWorldClocks::ZMRealWorldClocks(const StorageServices& services, Config config)
    : ZMGameObject(services, {}, std::move(config.gameObjectNotifications)), tickDelay_(config.tickDelay),
      ticksHeard_(std::move(config.ticksHeard)),
      asyncData_(services.tableToDisk, services.notifications, storeConfig(config, onClock)) {}

ClockValues ZMRealWorldClocks::getValuesOf(const ClockData& clock, WallTime now) {
    const Seconds elapsed = clock.pauseTime.value_or(now) - clock.startTime;
    const Seconds length = clock.endTime - clock.startTime;
    // The comparison spares a clock of no length, seen at its start, from 0 / 0, which is NaN: it
    // counts as run out.
    const double fraction = elapsed == length ? 1 : elapsed / length;
    if (!clock.pauseTime)
        return {fraction, now, clock.startTime, clock.endTime};
    return {fraction, now, now - elapsed, WallTime(Seconds(std::numeric_limits<double>::infinity()))};
}

std::optional<ClockData> ZMRealWorldClocks::getClock(const std::string& key) const {
    return clockOf(asyncData_.getLocalData(key));
}

void ZMRealWorldClocks::setAbsoluteClock(const std::string& key, const ClockData& clock, Save when) {
    write(key, recordOf(clock), when);
}

void ZMRealWorldClocks::setClock(const std::string& key, Seconds deltaTime, Save when) {
    // Read once, so that both ends are counted from the same moment.
    const WallTime start = now();
    setAbsoluteClock(key, {start, start + deltaTime}, when);
}

void ZMRealWorldClocks::clearClock(const std::string& key, Save when) {
    write(key, nullptr, when);
}

void ZMRealWorldClocks::clearAllClocks() {
    asyncData_.clearLocalDataAndSave();
}

void ZMRealWorldClocks::pauseClock(const std::string& key, std::optional<WallTime> pauseTime, Save when) {
    const auto clock = getClock(key);
    // A clock that is already paused keeps its first pause, or the time since then would count as
    // elapsed.
    if (clock && !clock->pauseTime)
        setAbsoluteClock(key, {clock->startTime, clock->endTime, pauseTime.value_or(now())}, when);
}

void ZMRealWorldClocks::resumeClock(const std::string& key, std::optional<WallTime> resumeTime, Save when) {
    const auto clock = getClock(key);
    if (!clock || !clock->pauseTime)
        return;
    // Both ends move by the length of the pause, so the remaining time is kept. A clock from 100 s
    // to 200 s, paused at 130 s and resumed at 180 s, becomes 150 s to 250 s, with 70 s left as
    // before.
    const Seconds paused = resumeTime.value_or(now()) - *clock->pauseTime;
    setAbsoluteClock(key, {clock->startTime + paused, clock->endTime + paused}, when);
}

void ZMRealWorldClocks::scaleClockRelativeTo(const std::string& key, double scale, WallTime anchorTime,
                                             Save when) {
    const auto clock = getClock(key);
    if (!clock)
        return;
    const WallTime anchor = clock->pauseTime.value_or(anchorTime);
    // Distances from the anchor are multiplied, so the fraction elapsed at the anchor stays the
    // same. From 100 s to 200 s about 150 s, a scale of 0.5 gives 125 s to 175 s, still half
    // elapsed at 150 s.
    const auto scaled = [&](WallTime moment) { return anchor + (moment - anchor) * scale; };
    setAbsoluteClock(key, {scaled(clock->startTime), scaled(clock->endTime), clock->pauseTime}, when);
}

void ZMRealWorldClocks::translateClock(const std::string& key, Seconds by, Save when) {
    auto clock = getClock(key);
    if (!clock)
        return;
    clock->startTime += by;
    clock->endTime += by;
    // The pause moves along, or the elapsed fraction of a paused clock would change.
    if (clock->pauseTime)
        *clock->pauseTime += by;
    setAbsoluteClock(key, *clock, when);
}

void ZMRealWorldClocks::startUpdateTask(Milliseconds tick) {
    startTimer(
        "kUpdate", tick, [this] { update(); }, kRepeatForever);
    setTimerIdleUntil("kUpdate", [this] { return ticksMatterFrom(); });
}

void ZMRealWorldClocks::onStart() {
    // Restored before the timer starts, so that its ticks find the saved clocks.
    asyncData_.restoreLocalData();
    startUpdateTask(tickDelay_);
}

void ZMRealWorldClocks::onStop() {
    stopAllTimers();
    asyncData_.hibernateData();
}

WallTime ZMRealWorldClocks::now() const {
    return core().engine.wallClock().now();
}

// With `Save::Later` the change stays in memory until the next save, which takes all clocks along,
// or until the stop.
void ZMRealWorldClocks::write(const std::string& key, const Json& record, Save when) {
    asyncData_.writeLocalData(key, record);
    if (when == Save::Now)
        saveClock();
}

std::optional<Milliseconds> ZMRealWorldClocks::ticksMatterFrom() const {
    // A tick announces only the clocks that there are, so without one it does nothing, and a still game
    // need not wake for it.
    const WallTime now = this->now();
    bool any = false;
    // Negative for a clock that has run out. Such a clock makes the ticks matter at once, for as
    // long as it is there and not paused.
    std::optional<Seconds> soonestEnd;
    for (const Json& record : asyncData_.getLocalData()) {
        const auto clock = clockOf(record);
        // Paused clocks count here too, as a listener still hears of them at each tick.
        any = any || clock;
        // A paused clock never runs out.
        if (clock && !clock->pauseTime)
            soonestEnd = std::min(soonestEnd.value_or(clock->endTime - now), clock->endTime - now);
    }
    if (!any)
        return std::nullopt;
    // The time left is added to the engine's time: with 5 s to go, ticks matter again 4999 ms from
    // now.
    const Milliseconds engineNow = core().engine.time();
    if (!ticksHeard_ || ticksHeard_())
        return engineNow;
    if (!soonestEnd)
        return std::nullopt;
    // The clocks run on the wall clock and the ticks on the engine's, which keep pace while the game runs.
    return engineNow + std::max(Milliseconds{}, Milliseconds(*soonestEnd) - kEarly);
}

} // namespace mw::zm
