#include "engine/desktop/StepPacer.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mw {
namespace {

constexpr auto kStep = std::chrono::duration_cast<StepPacer::Clock::duration>(kFrameTime);

} // namespace

int StepPacer::due(Clock::time_point now) {
    const bool started = std::exchange(started_, true);
    if (!std::exchange(asleep_, false) && started)
        next_ = std::max(next_, now - kMostCatchUp * kStep);
    int steps = 0;
    for (; next_ <= now + kEarliness; next_ += kStep)
        ++steps;
    return steps;
}

StepPacer::Clock::time_point StepPacer::sleep(const Engine& engine, bool stillPicture,
                                              Clock::time_point now) {
    const std::optional<Milliseconds> busy = engine.nextBusyTime();
    const Milliseconds nextStepTime = engine.time() + kFrameTime;
    if ((!stillPicture && !busy) || (busy && *busy <= nextStepTime))
        return next_ - kEarliness;
    // The step that reaches engine time `busy`, counted from the next one.
    const int stepsAhead = busy ? static_cast<int>(std::ceil((*busy - nextStepTime) / kFrameTime - 1e-6)) : 0;
    // A picture that moved is drawn again within the ambient rate at the latest, so that whatever moves it
    // without the engine knowing is still seen to move.
    if (!stillPicture && stepsAhead >= Engine::kAmbientSteps)
        return next_ - kEarliness;

    asleep_ = true;
    const Clock::time_point latest = now + kLongestSleep;
    if (!busy)
        return latest;
    return std::min(latest, next_ + stepsAhead * kStep - kEarliness);
}

} // namespace mw
