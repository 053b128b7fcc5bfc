#pragma once

#include "zmlibrary/core/ZMPausableTimer.h"

#include <string>
#include <string_view>

namespace mw::zm {

/// The timers of one object, as its base or its member. They end with it, so callbacks may capture `this`.
class ZMTimer {
public:
    explicit ZMTimer(GlobalTimer& timers) : globalTimer_(timers) {}

    /// Takes the place of the timer of this name, running or paused. `repeats` may be `kRepeatForever`.
    void startTimer(std::string_view id, Milliseconds time, std::function<void()> callback, int repeats = 1);
    void startTimer(Milliseconds time, std::function<void()> callback, int repeats = 1);

    /// A name without a timer is ignored.
    void pauseTimer(std::string_view id);
    void resumeTimer(std::string_view id);
    void stopTimer(std::string_view id);
    /// As `Timer::setIdleUntil`, for the timer of this name.
    void setTimerIdleUntil(std::string_view id, const std::function<std::optional<Milliseconds>()>& busyFrom);
    /// Whether a timer of this name, running or paused, has a call to come.
    [[nodiscard]] bool hasTimer(std::string_view id) const;

    void pauseAllTimers();
    void resumeAllTimers();
    void stopAllTimers() { filedTimers_.clear(); }

private:
    struct Filed {
        /// Empty for an anonymous timer.
        std::string id;
        PausableTimerHandle handle;

        [[nodiscard]] bool isNamed(std::string_view name) const { return !id.empty() && id == name; }
    };

    GlobalTimer& globalTimer_;
    std::vector<Filed> filedTimers_;
};

} // namespace mw::zm
