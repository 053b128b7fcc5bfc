#include "engine/time/Timers.h"

#include "engine/system/EventBus.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace mw {
namespace {

/// Sixty sixtieths of a second must make a second, whatever the rounding.
constexpr Milliseconds kRounding{1e-6};

} // namespace

struct Timer::State : Subscription::Link {
    const Timers* owner = nullptr;
    std::function<void()> callback;
    Milliseconds delay{};
    Milliseconds dueAt{};
    std::optional<Milliseconds> leftWhenPaused;
    int callsLeft = 1;
    /// While idle, from when its calls matter; empty while busy.
    std::function<std::optional<Milliseconds>()> busyFrom;

    [[nodiscard]] bool isDue() const { return active && !leftWhenPaused && dueAt <= owner->now_ + kRounding; }

    /// When the loop must be awake for it: its next call, or for an idle one the first from the time that
    /// it matters again.
    [[nodiscard]] std::optional<Milliseconds> wakesFor() const {
        if (!busyFrom)
            return dueAt;
        const std::optional<Milliseconds> from = busyFrom();
        if (!from)
            return std::nullopt;
        if (*from <= dueAt + kRounding)
            return dueAt;
        // One called on every tick is called on the step that reaches the time.
        if (delay <= Milliseconds{})
            return from;
        const double calls = std::ceil((*from - dueAt - kRounding) / delay);
        if (callsLeft > 0 && calls >= callsLeft)
            return std::nullopt;
        return dueAt + calls * delay;
    }
};

Timer::Timer(const std::shared_ptr<State>& state) : state_(state), subscription_(state) {}

void Timer::pause() {
    if (pending())
        state_.lock()->leftWhenPaused = remaining();
}

void Timer::resume() {
    if (!paused())
        return;
    const auto state = state_.lock();
    state->dueAt = state->owner->now_ + *std::exchange(state->leftWhenPaused, std::nullopt);
}

void Timer::setIdle(bool idle) {
    if (!idle)
        setIdleUntil({});
    else
        setIdleUntil([] { return std::optional<Milliseconds>(); });
}

void Timer::setIdleUntil(std::function<std::optional<Milliseconds>()> busyFrom) {
    if (const auto state = state_.lock())
        state->busyFrom = std::move(busyFrom);
}

bool Timer::pending() const {
    const auto state = state_.lock();
    return state && state->active;
}

bool Timer::paused() const {
    return pending() && state_.lock()->leftWhenPaused;
}

Milliseconds Timer::remaining() const {
    if (!pending())
        return {};
    const auto state = state_.lock();
    return state->leftWhenPaused.value_or(std::max(state->dueAt - state->owner->now_, Milliseconds{}));
}

Timer Timers::after(Milliseconds delay, std::function<void()> callback, int iterations) {
    const auto& state = running_.emplace_back(std::make_shared<Timer::State>());
    state->owner = this;
    state->callback = std::move(callback);
    state->delay = delay;
    state->dueAt = now_ + delay;
    state->callsLeft = iterations;
    return Timer(state);
}

void Timers::advanceTo(Milliseconds now) {
    now_ = now;
    dropEnded(running_, [](const Timer::State& timer) { return !timer.active; });

    std::vector<std::shared_ptr<Timer::State>> due;
    std::copy_if(running_.begin(), running_.end(), std::back_inserter(due),
                 [](const auto& timer) { return timer->isDue(); });
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a->dueAt < b->dueAt; });
    for (const auto& timer : due)
        if (timer->isDue())
            fire(*timer);
}

std::optional<Milliseconds> Timers::nextDue() const {
    std::optional<Milliseconds> earliest;
    for (const auto& timer : running_)
        if (timer->active && !timer->leftWhenPaused)
            if (const std::optional<Milliseconds> wake = timer->wakesFor())
                earliest = std::min(earliest.value_or(*wake), *wake);
    return earliest;
}

void Timers::fire(Timer::State& timer) {
    // Counting from the due time keeps a repeating timer from drifting.
    timer.dueAt = std::max(timer.dueAt + timer.delay, now_);
    if (timer.callsLeft > 0 && --timer.callsLeft == 0)
        timer.active = false;
    events_.guard(timer.callback);
}

} // namespace mw
