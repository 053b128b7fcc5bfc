/*
 * Keeps the timers that one owner gets from a shared GlobalTimer in a list, where a name can find
 * them again. Starting files a handle, the calls by name act on the entries that match, and the
 * calls for all walk the whole list. Finished timers stay filed until the next start sweeps them
 * out.
 */
#include "zmlibrary/core/ZMTimer.h"

#include <algorithm>

namespace mw::zm {

void ZMTimer::startTimer(std::string_view id, Milliseconds time, std::function<void()> callback,
                         int repeats) {
    // The sweep also drops finished anonymous timers, which no name could remove, so the list
    // doesn't grow with every start.
    std::erase_if(filedTimers_,
                  [id](const Filed& filed) { return filed.isNamed(id) || !filed.handle.pending(); });
    filedTimers_.push_back({std::string(id), globalTimer_.schedule(time, std::move(callback), repeats)});
}

void ZMTimer::startTimer(Milliseconds time, std::function<void()> callback, int repeats) {
    // An empty name matches nothing, so anonymous timers run side by side instead of replacing
    // each other.
    startTimer({}, time, std::move(callback), repeats);
}

void ZMTimer::pauseTimer(std::string_view id) {
    for (Filed& filed : filedTimers_)
        if (filed.isNamed(id))
            filed.handle.pause();
}

void ZMTimer::resumeTimer(std::string_view id) {
    for (Filed& filed : filedTimers_)
        if (filed.isNamed(id))
            filed.handle.resume();
}

void ZMTimer::stopTimer(std::string_view id) {
    std::erase_if(filedTimers_, [id](const Filed& filed) { return filed.isNamed(id); });
}

void ZMTimer::setTimerIdleUntil(std::string_view id,
                                const std::function<std::optional<Milliseconds>()>& busyFrom) {
    for (Filed& filed : filedTimers_)
        if (filed.isNamed(id))
            filed.handle.setIdleUntil(busyFrom);
}

bool ZMTimer::hasTimer(std::string_view id) const {
    // A finished timer may still be filed, so finding the name isn't enough.
    return std::any_of(filedTimers_.begin(), filedTimers_.end(),
                       [id](const Filed& filed) { return filed.isNamed(id) && filed.handle.pending(); });
}

void ZMTimer::pauseAllTimers() {
    for (Filed& filed : filedTimers_)
        filed.handle.pause();
}

void ZMTimer::resumeAllTimers() {
    for (Filed& filed : filedTimers_)
        filed.handle.resume();
}

} // namespace mw::zm
