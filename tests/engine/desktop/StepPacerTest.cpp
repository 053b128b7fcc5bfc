#include "engine/desktop/StepPacer.h"

#include <gtest/gtest.h>

namespace mw {
namespace {

using Clock = StepPacer::Clock;

Clock::time_point at(Milliseconds time) {
    return Clock::time_point{} + std::chrono::duration_cast<Clock::duration>(time);
}

TEST(StepPacer, CatchesUpTheWholeStartButOnlyPartOfALaterStall) {
    StepPacer pacer(at(0ms));
    // 400 ms of building after the first frame: the steps at 0, 16.7… 400 ms are all due.
    EXPECT_EQ(pacer.due(at(400ms)), 25);
    EXPECT_EQ(pacer.due(at(400ms)), 0);
    EXPECT_EQ(pacer.due(at(400ms + kFrameTime)), 1);
    // A stall of a second later on costs no more than a few steps.
    EXPECT_EQ(pacer.due(at(1400ms)), StepPacer::kMostCatchUp + 1);
    EXPECT_EQ(pacer.due(at(1400ms + kFrameTime)), 1);

    pacer.restart(at(60s));
    EXPECT_EQ(pacer.due(at(60s)), 1) << "the time asleep is not caught up";
    EXPECT_GT(pacer.next(), at(60s));
}

} // namespace
} // namespace mw
