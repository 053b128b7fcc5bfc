/// Countdowns on the wall clock, which go on while the game is closed.
#pragma once

#include "zmlibrary/core/ZMGameObject.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/ZMAsyncData.h"
#include "zmlibrary/storage/documents/SavedRecord.h"

namespace mw::zm {

struct ClockData {
    WallTime startTime{};
    WallTime endTime{};
    /// Absent while it runs.
    std::optional<WallTime> pauseTime{};

    friend bool operator==(const ClockData&, const ClockData&) = default;
};

/// What a clock's announcement carries, to `onClock` and by name to the prefix followed by the key.
struct ClockAnnouncement {
    ClockData clock;
    std::string key;
};

/// A clock as seen at one moment. A paused one keeps its fraction, and its end is infinitely far away.
struct ClockValues {
    /// Not clamped: above 1 once the clock has run out.
    double elapsedFraction = 0;
    WallTime now{};
    WallTime startTime{};
    WallTime endTime{};
};

/// A set of clocks by key, saved as one document. Starting reads it and stopping saves and forgets it, so use
/// the clocks only in between. Each is announced when it is read or written, before the save, and at every
/// tick. An operation on a key without a clock does nothing.
class ZMRealWorldClocks : public ZMGameObject {
public:
    struct Config {
        std::string filename = "zmrealworldclocks.json";
        ZMAsyncData::Path notificationsPrefix{};
        /// False for an owner that hears its clocks through `onClock` alone, so that their keys take up no
        /// names in the notification centre.
        bool announceByName = true;
        Milliseconds tickDelay = 1000ms;
        /// Whether anyone hears a tick that only tells the time, as a countdown on the screen does. While
        /// nobody does, a still game need not wake for the ticks but for the one on which the soonest clock
        /// runs out, and takes the others on their steps when it next wakes. Empty when always heard.
        std::function<bool()> ticksHeard{};
        GameObjectNotifications gameObjectNotifications{};
        /// As in `ZMAsyncData::Config`.
        std::map<std::string, ZMAsyncData::Path> dataNotifications{};
        bool staticFields = false;
    };

    ZMRealWorldClocks(const StorageServices& services, Config config);
    ZMRealWorldClocks(const ZMRealWorldClocks&) = delete;
    ZMRealWorldClocks& operator=(const ZMRealWorldClocks&) = delete;

    [[nodiscard]] static ClockValues getValuesOf(const ClockData& clock, WallTime now);
    [[nodiscard]] ClockValues getValuesOf(const ClockData& clock) const { return getValuesOf(clock, now()); }
    [[nodiscard]] static double clampElapsedFraction(double fraction) {
        return std::clamp(fraction, 0.0, 1.0);
    }

    [[nodiscard]] std::optional<ClockData> getClock(const std::string& key) const;

    void setAbsoluteClock(const std::string& key, const ClockData& clock, Save when = Save::Now);
    /// Runs from now.
    void setClock(const std::string& key, Seconds deltaTime, Save when = Save::Now);
    /// Neither announces anything.
    void clearClock(const std::string& key, Save when = Save::Now);
    void clearAllClocks();

    /// The moments are now when absent.
    void pauseClock(const std::string& key, std::optional<WallTime> pauseTime = {}, Save when = Save::Now);
    void resumeClock(const std::string& key, std::optional<WallTime> resumeTime = {}, Save when = Save::Now);

    /// Stretches a clock about a moment; a paused one always about its pause.
    void scaleClockRelativeTo(const std::string& key, double scale, WallTime anchorTime,
                              Save when = Save::Now);
    void scaleClock(const std::string& key, double scale, Save when = Save::Now) {
        scaleClockRelativeTo(key, scale, now(), when);
    }
    void translateClock(const std::string& key, Seconds by, Save when = Save::Now);

    /// Saves all of them. True when they are on the disk.
    bool saveClock() { return asyncData_.overwriteSavedData(); }

    void startUpdateTask(Milliseconds tick);
    /// Announces every clock.
    void update() { asyncData_.notifyAllCurrentData(); }

    /// Every announcement, ahead of the one by name.
    Signal<const ClockAnnouncement&> onClock;

protected:
    void onStart() override;
    void onStop() override;

private:
    [[nodiscard]] WallTime now() const;
    void write(const std::string& key, const Json& record, Save when);
    /// The engine time from which a tick may change anything; none while there is no clock.
    [[nodiscard]] std::optional<Milliseconds> ticksMatterFrom() const;

    Milliseconds tickDelay_;
    std::function<bool()> ticksHeard_;
    ZMAsyncData asyncData_;
};

} // namespace mw::zm
