/*
 * Tests timers and named transitions against a clock moved by device.wait(). The global timer
 * service schedules, pauses and cancels, while ZMTimer and ZMTransition keep track of what one
 * owner started and let it be addressed by name. Most cases turn on what happens when a pause, a
 * replacement or a callback comes at an awkward moment.
 */
#include "zmlibrary/core/ZMTimer.h"

#include "CoreTest.h"
#include "zmlibrary/core/ZMTransition.h"

namespace mw::zm {
namespace {

using ZMTimerTest = CoreTest;

TEST_F(ZMTimerTest, APauseKeepsTheRestOfTheIntervalAndTheEndFollowsTheLastCall) {
    auto handle = services.timers.newTimer(1s, note("tick"), 3, note("end"));
    device.wait(1300ms);
    // 300 ms of the second interval have passed, so 700 ms remain. After the resume, 650 ms bring
    // no tick and another 50 ms do. The repeated pause must not disturb that remainder.
    handle.pause();
    device.wait(1s);
    handle.pause();
    handle.resume();
    device.wait(650ms);
    EXPECT_EQ(takeLog(), "tick");
    device.wait(50ms);
    EXPECT_EQ(takeLog(), "tick");
    device.wait(5s);
    EXPECT_EQ(takeLog(), "tick end");
}

TEST_F(ZMTimerTest, CancelAllSparesWhatAsksForItAndSpeedScalesNewTimers) {
    const auto registered = services.timers.schedule(100ms, note("registered"));
    services.timers.speed = ZMPausableTimer::FAST;
    // At the faster speed this 1 s timer ends within the 500 ms waited below. Detaching lets it
    // live on without a handle.
    services.timers.schedule(1s, note("spared"), 1, GlobalTimer::Registration::Spare).detach();
    services.timers.cancelAll();
    device.wait(500ms);
    EXPECT_EQ(takeLog(), "spared");
}

TEST_F(ZMTimerTest, ANameReplacesItsTimerEvenWhenPausedAndAnonymousTimersCoexist) {
    ZMTimer timers(services.timers);
    timers.startTimer(100ms, note("a"));
    timers.startTimer(200ms, note("b"));
    timers.startTimer("name", 100ms, note("old"));
    timers.pauseTimer("name");
    // Takes over the name from a paused timer, which must be gone for good. The new one fires at
    // 300 ms and is stopped at 400 ms, before its second call.
    timers.startTimer("name", 300ms, note("new"), kRepeatForever);
    timers.resumeTimer("name");
    // Would wake a replaced timer that had been left paused outside the owner's reach.
    services.timers.resumeAllTimers();
    device.wait(400ms);
    timers.stopTimer("name");
    device.wait(1s);
    EXPECT_EQ(takeLog(), "a b new");
}

TEST_F(ZMTimerTest, ATimerThatPausesItselfAfterAResumeStaysPaused) {
    ZMTimer timers(services.timers);
    int calls = 0;
    // A second would hold ten beats, but the callback pauses its own timer, so each round adds one
    // call.
    timers.startTimer(
        "beat", 100ms, [&] { ++calls, timers.pauseTimer("beat"); }, kRepeatForever);
    for (int round = 1; round <= 3; ++round) {
        device.wait(1s);
        EXPECT_EQ(calls, round);
        timers.resumeTimer("beat");
    }
}

TEST_F(ZMTimerTest, ATransitionIdCancelsItsEarlierHolderAndLosesNoneThatItsCallbackStarts) {
    const auto node = device.engine().stage().add<Group>();
    ZMTransition transitions(device.engine().transitions());
    const auto restart = [&] {
        // Runs inside the cancellation caused by the second "move" and starts a third under the
        // same id. The second ends up holding the id, and the third must still be known to
        // cancelAllTransitions().
        transitions.transitionTo(*node, {.y = 1, .onCancel = note("restarted")}, "move");
    };
    transitions.transitionTo(*node, {.x = 1, .onCancel = restart}, "move");
    transitions.transitionTo(*node, {.x = 2, .onCancel = note("second")}, "move");
    EXPECT_NE(transitions.transitionTo(*node, {}), transitions.transitionTo(*node, {}));

    transitions.cancelTransition("move");
    EXPECT_EQ(takeLog(), "second");
    transitions.cancelAllTransitions();
    EXPECT_EQ(takeLog(), "restarted");
}

} // namespace
} // namespace mw::zm
