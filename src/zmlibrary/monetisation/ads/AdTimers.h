#pragma once

#include "zmlibrary/core/ZMPausableTimer.h"

#include <algorithm>

namespace mw::zm {

/// The delayed calls of the ad system, which go on when the game cancels all of its timers. They end with
/// this object, so callbacks may capture its owner.
class AdTimers {
public:
    explicit AdTimers(GlobalTimer& timers) : timers_(timers) {}

    /// For a call that its caller keeps, in order to cancel it.
    PausableTimerHandle schedule(Milliseconds delay, std::function<void()> callback) {
        return timers_.schedule(delay, std::move(callback), 1, GlobalTimer::Registration::Spare);
    }

    void after(Milliseconds delay, std::function<void()> callback) {
        std::erase_if(kept_, [](const PausableTimerHandle& timer) { return !timer.pending(); });
        kept_.push_back(schedule(delay, std::move(callback)));
    }

private:
    GlobalTimer& timers_;
    std::vector<PausableTimerHandle> kept_;
};

} // namespace mw::zm
