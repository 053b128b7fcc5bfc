/*
 * Wraps engine timers in a shared state that is owned by the timer's callback, while handles and
 * the list of made timers hold weak pointers. Once the engine lets go of the callback the state
 * expires, and operations on its handle do nothing. The bulk operations walk the list and skip
 * what has expired.
 */
#include "zmlibrary/core/ZMPausableTimer.h"

#include "engine/time/Timers.h"

namespace mw::zm {

/// Lives in the engine timer's callback, and so exactly as long as that.
struct PausableTimerHandle::State {
    Timer timer;
    // Advances only for a timer with a finite count and an onEnd.
    int calls = 0;
    bool enlisted = false;
};

PausableTimerHandle& PausableTimerHandle::operator=(PausableTimerHandle&& other) noexcept {
    // Without this test a self-move would cancel the handle's own timer.
    if (this != &other) {
        cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

void PausableTimerHandle::cancel() {
    // The lock keeps the state alive during the call, since cancelling may destroy the callback
    // that owns it.
    if (const auto state = state_.lock())
        state->timer.cancel();
}

void PausableTimerHandle::pause() {
    if (const auto state = state_.lock())
        state->timer.pause();
}

void PausableTimerHandle::resume() {
    if (const auto state = state_.lock())
        state->timer.resume();
}

void PausableTimerHandle::setIdleUntil(std::function<std::optional<Milliseconds>()> busyFrom) {
    if (const auto state = state_.lock())
        state->timer.setIdleUntil(std::move(busyFrom));
}

bool PausableTimerHandle::pending() const {
    const auto state = state_.lock();
    return state && state->timer.pending();
}

PausableTimerHandle ZMPausableTimer::newTimer(Milliseconds duration, std::function<void()> callback,
                                              int count, std::function<void()> onEnd) {
    const auto state = std::make_shared<PausableTimerHandle::State>();
    // This captured pointer is what keeps the state alive after newTimer returns.
    auto fire = [state, count, callback = std::move(callback), onEnd = std::move(onEnd)] {
        if (callback)
            callback();
        // With a count of 3, calls reaches 3 after the third callback and onEnd follows it. A
        // count of kRepeatForever has no last call, so nothing is counted.
        if (onEnd && count != kRepeatForever && ++state->calls == count)
            onEnd();
    };
    // The speed is applied once, here: at FAST, 1000 ms become 500, and a later change of speed
    // leaves this timer alone.
    state->timer = timers_.after(duration * speed, std::move(fire), count);

    // Clearing expired entries at each creation keeps the list from growing with every timer ever
    // made.
    std::erase_if(made_, [](const auto& made) { return made.expired(); });
    made_.push_back(state);
    PausableTimerHandle handle;
    handle.state_ = state;
    return handle;
}

template <class Action>
void ZMPausableTimer::forEachTimer(Action action) {
    for (const auto& made : made_)
        if (const auto state = made.lock())
            action(*state);
}

void ZMPausableTimer::pauseAllTimers() {
    forEachTimer([](auto& state) { state.timer.pause(); });
}

void ZMPausableTimer::resumeAllTimers() {
    forEachTimer([](auto& state) { state.timer.resume(); });
}

void ZMPausableTimer::cancelAllTimers() {
    forEachTimer([](auto& state) { state.timer.cancel(); });
}

// The mark sits in the shared state, so it survives a later detach. A handle that is already
// detached can't be enlisted.
void ZMPausableTimer::enlist(const PausableTimerHandle& handle) {
    if (const auto state = handle.state_.lock())
        state->enlisted = true;
}

void ZMPausableTimer::cancelEnlisted() {
    forEachTimer([](auto& state) {
        if (state.enlisted)
            state.timer.cancel();
    });
}

PausableTimerHandle GlobalTimer::schedule(Milliseconds time, std::function<void()> callback, int repeats,
                                          Registration registration) {
    // A timer made with Spare escapes cancelAll, but cancelAllTimers still reaches it.
    PausableTimerHandle handle = newTimer(time, std::move(callback), repeats);
    if (registration == Registration::Add)
        enlist(handle);
    return handle;
}

} // namespace mw::zm
