/// Delayed and repeated calls on the engine clock.
#pragma once

#include "base/Signal.h"
#include "base/Time.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace mw {

class EventBus;

/// Owns a running timer: destroying or overwriting it cancels the timer. Every operation is harmless once
/// the timer is over, and may be used from the timer's own callback.
class [[nodiscard]] Timer {
public:
    Timer() = default;

    void cancel() { subscription_.reset(); }
    void pause();
    void resume();
    /// Lets the timer run on without an owner; its callback must then guard whatever it touches.
    void detach() { subscription_.detach(); }
    /// An idle timer is called on its steps as ever, but a still game need not wake for them: it runs them
    /// with the others that it slept through when something else wakes it. Whoever makes a timer idle
    /// vouches that its calls change nothing that anyone could see or hear until it is made busy again.
    void setIdle(bool idle);
    /// Idle until the engine time that `busyFrom` answers, which it is asked afresh whenever the loop would
    /// sleep: the loop then wakes for the first call from that time on, and for none while it answers
    /// nothing. Its calls before that time must change nothing that anyone could see or hear.
    void setIdleUntil(std::function<std::optional<Milliseconds>()> busyFrom);

    /// True until it is cancelled or its last call begins.
    [[nodiscard]] bool pending() const;
    [[nodiscard]] bool paused() const;
    /// Until the next call.
    [[nodiscard]] Milliseconds remaining() const;

private:
    friend class Timers;
    struct State;
    explicit Timer(const std::shared_ptr<State>& state);

    std::weak_ptr<State> state_;
    Subscription subscription_;
};

class Timers {
public:
    static constexpr int kForever = 0;

    explicit Timers(EventBus& events) : events_(events) {}

    /// Calls back `iterations` times, once for each `delay` and at most once a tick. Even without a delay
    /// the first call waits for the next tick.
    Timer after(Milliseconds delay, std::function<void()> callback, int iterations = 1);
    Timer nextTick(std::function<void()> callback) { return after({}, std::move(callback)); }

    /// Runs the timers that are due, the earliest first.
    void advanceTo(Milliseconds now);
    /// When the loop must next be awake for a timer: the earliest call of one that runs and is not idle, or
    /// of an idle one the first call from when it matters again; none while every timer is paused, idle or
    /// over.
    [[nodiscard]] std::optional<Milliseconds> nextDue() const;

private:
    void fire(Timer::State& timer);

    friend class Timer;
    EventBus& events_;
    Milliseconds now_{};
    std::vector<std::shared_ptr<Timer::State>> running_;
};

} // namespace mw
