/// The library's delayed calls: the engine's timers, with one speed and with control over all at once.
#pragma once

#include "base/Time.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace mw {
class Timers;
}

namespace mw::zm {

/// The count of a timer that repeats until it is stopped.
inline constexpr int kRepeatForever = 0;

/// Owns a timer: destroying or overwriting the handle cancels it. Every operation is harmless once the timer
/// is over, and may be used from the timer's own callback.
class [[nodiscard]] PausableTimerHandle {
public:
    PausableTimerHandle() = default;
    PausableTimerHandle(PausableTimerHandle&&) noexcept = default;
    PausableTimerHandle& operator=(PausableTimerHandle&& other) noexcept;
    ~PausableTimerHandle() { cancel(); }

    void cancel();
    /// Keeps the rest of the interval for the resume.
    void pause();
    void resume();
    /// As `Timer::setIdleUntil`.
    void setIdleUntil(std::function<std::optional<Milliseconds>()> busyFrom);
    /// Lets the timer run on without an owner; its callback must then guard whatever it touches.
    void detach() { state_.reset(); }

    /// True until it is cancelled or its last call begins, also while it is paused.
    [[nodiscard]] bool pending() const;

private:
    friend class ZMPausableTimer;
    struct State;

    std::weak_ptr<State> state_;
};

class ZMPausableTimer {
public:
    static constexpr double NORMAL = 1;
    static constexpr double FAST = 0.5;
    static constexpr double SLOW = 2;

    explicit ZMPausableTimer(Timers& timers) : timers_(timers) {}

    /// `onEnd` follows the last call of a timer that runs out.
    PausableTimerHandle newTimer(Milliseconds duration, std::function<void()> callback, int count = 1,
                                 std::function<void()> onEnd = {});

    void pauseAllTimers();
    void resumeAllTimers();
    void cancelAllTimers();

    /// Multiplies the duration of every timer made from now on.
    double speed = NORMAL;

protected:
    void enlist(const PausableTimerHandle& handle);
    void cancelEnlisted();

private:
    template <class Action>
    void forEachTimer(Action action);

    Timers& timers_;
    std::vector<std::weak_ptr<PausableTimerHandle::State>> made_;
};

/// The program-wide delayed call. Even without a delay it waits for the next tick.
class GlobalTimer : public ZMPausableTimer {
public:
    /// Whether `cancelAll` reaches a timer.
    enum class Registration { Add, Spare };

    using ZMPausableTimer::ZMPausableTimer;

    PausableTimerHandle schedule(Milliseconds time, std::function<void()> callback, int repeats = 1,
                                 Registration registration = Registration::Add);
    void cancelAll() { cancelEnlisted(); }
};

} // namespace mw::zm
