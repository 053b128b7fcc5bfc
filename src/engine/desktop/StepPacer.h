#pragma once

#include "base/Time.h"

namespace mw {

class Engine;

/// Paces the engine's fixed steps by the steady clock, so that the game's time runs as the player's does.
/// While the picture stands still and the engine has nothing that moves step by step, the loop may sleep
/// until the step of the next timer instead of taking every step, and on waking takes all the steps that it
/// slept through, so that whatever the game times lands on the same step. While all that moves is ambient, it
/// sleeps likewise from one picture to the next, `Engine::kAmbientSteps` apart.
class StepPacer {
public:
    using Clock = std::chrono::steady_clock;

    /// After a stall the game carries on from where it was instead of rushing to catch up.
    static constexpr int kMostCatchUp = 8;
    /// A step that is nearly due is taken now, or jitter in the display's rhythm would bunch the steps.
    static constexpr auto kEarliness = std::chrono::milliseconds(2);
    /// A still game wakes at least this often all the same, so that nothing could wait longer to be drawn.
    static constexpr auto kLongestSleep = std::chrono::seconds(1);

    /// Counts from `start`, when the player saw the first frame. What lies between that and the first
    /// steps, the game being built behind the launch image, is caught up in full: whatever the game times
    /// from its start, such as the loading screen, is then timed from what the player saw.
    explicit StepPacer(Clock::time_point start) : next_(start) {}

    /// How many steps are due by `now`; they count as taken. After a `sleep` they are all the steps that it
    /// slept through.
    [[nodiscard]] int due(Clock::time_point now);
    [[nodiscard]] Clock::time_point next() const { return next_; }
    /// Decides how long to wait after a frame, and answers until when. After a `stillPicture`, if the engine
    /// lets it, the loop sleeps until the step from which the engine may change anything, or `kLongestSleep`
    /// from `now` at most, and wakes early for input. After a picture that moved it sleeps so only until
    /// that step is within `Engine::kAmbientSteps`, as while all that moves is ambient. Otherwise it waits
    /// for the next step alone.
    Clock::time_point sleep(const Engine& engine, bool stillPicture, Clock::time_point now);
    /// From `sleep` until the next `due`.
    [[nodiscard]] bool asleep() const { return asleep_; }
    /// Takes up the steps again from `now`, as after the game was suspended: that time is not caught up.
    void restart(Clock::time_point now) {
        next_ = now;
        asleep_ = false;
    }

private:
    bool started_ = false;
    bool asleep_ = false;
    Clock::time_point next_;
};

} // namespace mw
