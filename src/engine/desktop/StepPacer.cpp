#include "engine/desktop/StepPacer.h"

#include <algorithm>
#include <utility>

namespace mw {
namespace {

constexpr auto kStep = std::chrono::duration_cast<StepPacer::Clock::duration>(kFrameTime);

} // namespace

int StepPacer::due(Clock::time_point now) {
    if (std::exchange(started_, true))
        next_ = std::max(next_, now - kMostCatchUp * kStep);
    int steps = 0;
    for (; next_ <= now + kEarliness; next_ += kStep)
        ++steps;
    return steps;
}

} // namespace mw
