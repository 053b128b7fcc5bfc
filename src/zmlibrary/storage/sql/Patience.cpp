/*
 * Bounds the waiting on locked saves: each try sleeps at most one tick until a deadline passes,
 * and a save noted as refused gets no further wait until it is noted as reached.
 */
#include "zmlibrary/storage/sql/Patience.h"

#include <algorithm>
#include <thread>

namespace mw::zm {

bool Patience::waitOnce(const std::filesystem::path& save, int tries) {
    if (held_.contains(save))
        return false;
    const Clock::time_point now = Clock::now();
    const std::optional<Milliseconds> step = steps_ ? std::optional(steps_()) : std::nullopt;
    // A wait without a step clock opens a step of its own at its first try.
    const bool fresh = steps_ ? step != step_ : tries == 0;
    // Later tries in the step keep this deadline, whichever save they are for, so two locked saves
    // share one allowance.
    if (fresh) {
        step_ = step;
        deadline_ = now + (step && *step == Milliseconds::zero() ? kAtStart : kAtStep);
    }
    if (now >= deadline_)
        return false;
    if (keepResponding_)
        keepResponding_();
    std::this_thread::sleep_for(std::min<Clock::duration>(kTick, deadline_ - now));
    return true;
}

void Patience::noteRefused(const std::filesystem::path& save) {
    refused_ = steps_ ? std::optional(steps_()) : std::nullopt;
    held_.insert(save);
}

void Patience::noteReached(const std::filesystem::path& save) {
    if (!held_.empty())
        held_.erase(save);
}

// With a step clock, a refusal counts only while the clock still gives the value it was noted at.
bool Patience::refusedThisStep() const {
    return refused_ && (!steps_ || *refused_ == std::optional(steps_()));
}

} // namespace mw::zm
