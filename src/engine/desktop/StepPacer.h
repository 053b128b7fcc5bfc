#pragma once

#include "base/Time.h"

namespace mw {

/// Paces the engine's fixed steps by the steady clock, so that the game's time runs as the player's does.
class StepPacer {
public:
    using Clock = std::chrono::steady_clock;

    /// After a stall the game carries on from where it was instead of rushing to catch up.
    static constexpr int kMostCatchUp = 8;
    /// A step that is nearly due is taken now, or jitter in the display's rhythm would bunch the steps.
    static constexpr auto kEarliness = std::chrono::milliseconds(2);

    /// Counts from `start`, when the player saw the first frame. What lies between that and the first
    /// steps, the game being built behind the launch image, is caught up in full: whatever the game times
    /// from its start, such as the loading screen, is then timed from what the player saw.
    explicit StepPacer(Clock::time_point start) : next_(start) {}

    /// How many steps are due by `now`; they count as taken.
    [[nodiscard]] int due(Clock::time_point now);
    [[nodiscard]] Clock::time_point next() const { return next_; }
    /// Takes up the steps again from `now`, as after the game slept.
    void restart(Clock::time_point now) { next_ = now; }

private:
    bool started_ = false;
    Clock::time_point next_;
};

} // namespace mw
