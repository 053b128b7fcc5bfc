#pragma once

#include "zmlibrary/core/ZMTimer.h"

#include <optional>

namespace mw {
class Engine;
}

namespace mw::zm {

class ZMChronometer;
struct CoreServices;

/// Sent on the event bus whenever a chronometer's time is set.
struct ChronometerEvent {
    enum class Phase { TimeChanged, TimeUp };

    Phase phase = Phase::TimeChanged;
    ZMChronometer* target = nullptr;
    Milliseconds tick{};
    int tickCount = 0;
    Seconds time{};
    Seconds elapsedTime{};
};

/// A stopwatch or a countdown on the engine's clock. It does not stop at its limit, but reports that its time
/// is up at every further tick.
class ZMChronometer {
public:
    struct Params {
        /// Between two updates.
        Milliseconds tick = 1s;
        bool countdown = false;
        Seconds initialTime{};
        Seconds minTime{};
        std::optional<Seconds> maxTime;
    };

    /// It is stopped, and has already sent its first event.
    ZMChronometer(const CoreServices& services, const Params& params);

    /// The first tick counts all the time since the last update or reset, however long it stood still.
    void start();
    void stop();
    /// The time of a pause is not counted.
    void pause();
    void resume();
    void reset();
    /// Counts the time since the last update.
    void update();

    /// Clamped to the limits.
    void setTime(Seconds value);
    void incrementTime(Seconds delta);
    void increaseTime(Seconds delta) { incrementTime(delta); }
    void decreaseTime(Seconds delta) { incrementTime(-delta); }

    [[nodiscard]] Seconds time() const { return time_; }
    /// The sum of all changes since the last reset, in whichever direction.
    [[nodiscard]] Seconds elapsedTime() const { return elapsedTime_; }
    [[nodiscard]] int tickCount() const { return tickCount_; }
    [[nodiscard]] bool stoped() const { return state_ == State::Stopped; }
    [[nodiscard]] bool paused() const { return state_ == State::Paused; }

private:
    enum class State { Stopped, Running, Paused };

    Engine& engine_;
    Params params_;
    ZMTimer timer_;
    State state_ = State::Stopped;
    Seconds time_{};
    Seconds elapsedTime_{};
    Seconds referenceTime_{};
    int tickCount_ = 0;
};

} // namespace mw::zm
