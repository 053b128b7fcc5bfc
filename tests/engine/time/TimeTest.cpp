/*
 * Checks timers, transitions, frame events and the wall clock against a simulated device, whose
 * waits and frames move time on. Callbacks made by one helper append a letter to a shared log, so
 * a single string shows which of them ran, how often and in what order. Handles matter throughout:
 * a timer lives only as long as the object returned for it, so the tests keep those they want
 * called.
 */
#include "engine/scene/Shapes.h"
#include "engine/scene/Transitions.h"
#include "engine/time/Timers.h"
#include "engine/time/WallClock.h"
#include "support/base/AbsurdClocks.h"
#include "support/engine/EngineTest.h"

namespace mw {
namespace {

class TimeTest : public test::EngineTest {
protected:
    // The returned callback holds the fixture itself, so it writes to the log of the running test;
    // the mark is copied.
    std::function<void()> note(char mark) {
        return [this, mark] { log += mark; };
    }

    std::string log;
    std::shared_ptr<Rect> rect = stage.add<Rect>(Size{10, 10});
};

TEST_F(TimeTest, WithoutADelayWorkStillWaitsForTheNextTick) {
    // Declared outside the callback because a timer ends with its handle; a local one would be
    // gone before the next tick.
    Timer inner;
    const Timer outer =
        engine.timers().nextTick([&] { log += 'a', inner = engine.timers().nextTick(note('c')); });
    engine.transitions().to(*rect, {.time = 0ms, .x = 5, .onComplete = note('b')});
    EXPECT_EQ(log, "");
    // Both the timer and the transition of zero length wait for this frame. The timer made during
    // the tick is held over to the following one, so "c" is still absent.
    device.frames();
    EXPECT_EQ(log, "ab");
    EXPECT_EQ(rect->x(), 5);
    device.frames();
    EXPECT_EQ(log, "abc");
}

TEST_F(TimeTest, TimersRepeatWithoutDriftPauseAndEndWithTheirHandle) {
    Timer repeating = engine.timers().after(25ms, note('r'), Timers::kForever);
    // The handle is dropped at once, which ends the timer before its 10 ms are up, so no "x"
    // reaches the log.
    static_cast<void>(engine.timers().after(10ms, note('x')));
    device.wait(1s);
    // 1000 ms / 25 ms = 40 calls. Were each interval counted from the frame that served the last
    // one, lateness would add up and calls would be lost.
    EXPECT_EQ(log, std::string(40, 'r'));

    repeating.pause();
    device.wait(1s);
    repeating.resume();
    // The paused second adds nothing and is not made up for. The next 50 ms bring two more calls,
    // 40 + 2 = 42.
    device.wait(50ms);
    EXPECT_EQ(log.size(), 42U);
}

TEST_F(TimeTest, AnIdleTimerWakesTheLoopForItsFirstCallFromWhenItMattersAgain) {
    struct Case {
        int iterations;
        std::optional<Milliseconds> mattersFrom;
        std::optional<Milliseconds> wakes;
    };
    // The timer steps at 100, 200, 300 ms and so on, and the loop need only wake for the first
    // step at or after the given moment: 250 gives 300, and 300 gives 300 itself. Three calls end
    // at 300, so from 301 there is nothing left to wake for.
    const Case cases[] = {
        {Timers::kForever, std::nullopt, std::nullopt},
        {Timers::kForever, 0ms, 100ms},
        {Timers::kForever, 250ms, 300ms},
        {Timers::kForever, 300ms, 300ms},
        {3, 300ms, 300ms},
        {3, 301ms, std::nullopt},
    };
    for (const Case& tried : cases) {
        // The handle ends with each round, so the next due time comes from this round's timer
        // alone.
        Timer timer = engine.timers().after(
            100ms, [] {}, tried.iterations);
        timer.setIdleUntil([&] { return tried.mattersFrom; });
        EXPECT_EQ(engine.timers().nextDue(), tried.wakes)
            << tried.iterations << " calls, from " << tried.mattersFrom.value_or(-1ms).count() << " ms";
    }

    // Asked afresh each time, and called on its steps all the while.
    std::optional<Milliseconds> mattersFrom;
    Timer polling = engine.timers().after(100ms, note('p'), Timers::kForever);
    polling.setIdleUntil([&] { return mattersFrom; });
    device.wait(1s);
    EXPECT_EQ(log, std::string(10, 'p'));
    EXPECT_EQ(engine.timers().nextDue(), std::nullopt);
    // After one second the time is 1000 ms, so it matters from 1450 ms and the next step is at
    // 1500 ms, 500 ms from now.
    mattersFrom = engine.time() + 450ms;
    EXPECT_NEAR(engine.timers().nextDue().value().count(), (engine.time() + 500ms).count(), 1e-3);
}

TEST_F(TimeTest, OnlyTheWallClockRunsDuringASuspension) {
    std::vector<SystemEvent::Type> events;
    const Subscription listening =
        engine.events().listen<SystemEvent>([&](const SystemEvent& event) { events.push_back(event.type); });
    const Timer timer = engine.timers().after(1s, note('t'));
    const WallTime before = engine.wallClock().now();

    engine.suspend();
    device.wait(1min);
    engine.resume();
    device.wait(500ms);
    engine.exit();

    // The timer has seen only the 500 ms after the resumption, not the minute before it, so its
    // second is not up. The wall clock counts both, 60 + 0.5 s.
    EXPECT_EQ(log, "");
    EXPECT_NEAR((engine.wallClock().now() - before).count(), 60.5, 1e-3);
    using enum SystemEvent::Type;
    // Leaving the engine sends a suspension before the exit, so listeners that save on Suspend are
    // served then too.
    EXPECT_EQ(events, (std::vector{Suspend, Resume, Suspend, Exit}));
}

TEST_F(TimeTest, ATransitionReadsItsStartAfterTheDelayAndEndsOnItsEasing) {
    engine.transitions().to(*rect, {.time = 100ms,
                                    .delay = 100ms,
                                    .x = 10,
                                    .delta = true,
                                    .iterations = 2,
                                    .onStart = note('s'),
                                    .onRepeat = note('r'),
                                    .onComplete = note('c')});
    // This easing ends where it began, so y is back at 0 at the end, not at 50.
    engine.transitions().to(*rect, {.y = 50, .easing = easing::continuousLoop});
    device.wait(50ms);
    // Moved while the delay still runs. The start is read at 100 ms, so halfway through, at 150
    // ms, x is 100 + 5.
    rect->setX(100);
    device.wait(100ms);
    EXPECT_NEAR(rect->x(), 105, 1e-6);
    device.wait(1s);
    // The second iteration starts again from 100 and does not add to the first, hence 110 and not
    // 120.
    EXPECT_EQ(rect->position(), (Vec2{110, 0}));
    EXPECT_EQ(log, "src");
}

TEST_F(TimeTest, CancellingCallsBackOnceAndADeadTargetNever) {
    Transition cancelled =
        engine.transitions().to(*rect, {.x = 1, .onComplete = note('x'), .onCancel = note('a')});
    // Its 10 ms are over after the one frame below, so the later cancel finds it finished and
    // calls nothing.
    Transition done = engine.transitions().to(*rect, {.time = 10ms, .onCancel = note('x')});
    Transition orphan = engine.transitions().to(*rect, {.onComplete = note('x'), .onCancel = note('x')});
    device.frames();
    cancelled.cancel();
    cancelled.cancel();
    done.cancel();
    // The target is gone before the cancel, and with it both of the orphan's callbacks.
    rect->removeSelf();
    orphan.cancel();
    device.wait(1s);
    EXPECT_EQ(log, "a");
}

TEST_F(TimeTest, AnExceptionInACallbackBecomesAnEventAndTheLoopGoesOn) {
    const Timer failing = engine.timers().nextTick([] { throw Error("timer"); });
    const Subscription first =
        engine.events().listen<FrameEvent>([](const FrameEvent&) { throw Error("frame"); });
    // Registered after the listener that throws, to show that one failure does not keep the event
    // from the others.
    const Subscription second = engine.events().listen<FrameEvent>([this](const FrameEvent&) { log += 'f'; });
    device.frames();
    // The timer's error comes first because timers run before the frame event is sent.
    EXPECT_EQ(std::exchange(device.errors, {}), (std::vector<std::string>{"timer", "frame"}));
    EXPECT_EQ(log, "f");
}

TEST(WallClockTest, OnlyAnInstantThatACalendarShowsBecomesWholeSeconds) {
    EXPECT_EQ(calendarSeconds(WallTime(0s)), 0);
    // The fraction is dropped, not rounded: .75 leaves the second as it was.
    EXPECT_EQ(calendarSeconds(WallTime(1'711'753'200.75s)), 1'711'753'200);
    EXPECT_EQ(calendarSeconds(WallTime(253'402'300'799.5s)), 253'402'300'799) << "the last second of 9999";
    EXPECT_EQ(calendarSeconds(WallTime(253'402'300'800s)), std::nullopt);
    for (const double absurd : test::kAbsurdClocks)
        EXPECT_EQ(calendarSeconds(WallTime(Seconds(absurd))), std::nullopt) << absurd;
}

} // namespace
} // namespace mw
