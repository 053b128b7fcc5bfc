#include "engine/desktop/StepPacer.h"

#include "engine/render/Batch.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/Transitions.h"
#include "engine/time/Timers.h"
#include "support/engine/TestEngine.h"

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

/// What the game did, on the engine's clock and on the loop's.
struct Happening {
    std::string what;
    Milliseconds engineTime;
    Milliseconds loopTime;
};

/// The main loop on a clock of its own: it runs the due steps, draws, and then either waits for the next
/// step or sleeps as long as the pacer lets it.
class Loop {
public:
    Loop(Engine& engine, bool sleeps) : engine_(engine), sleeps_(sleeps) {}

    void runFor(Milliseconds time) {
        while (now_ < kStart + std::chrono::duration_cast<Clock::duration>(time)) {
            step();
            engine_.draw(next_);
            const bool still = next_.drawsSameAs(shown_);
            std::swap(next_, shown_);
            now_ = std::max(now_, pacer_.sleep(engine_, sleeps_ && still, now_));
            ++wakes;
        }
        // Whatever was slept through is run before anyone looks.
        step();
    }

    [[nodiscard]] Milliseconds time() const { return now_ - kStart; }

    int wakes = 0;

private:
    static constexpr Clock::time_point kStart{};

    void step() {
        for (int steps = pacer_.due(now_); steps > 0; --steps)
            engine_.tick();
    }

    Engine& engine_;
    bool sleeps_;
    Clock::time_point now_ = kStart;
    StepPacer pacer_{kStart};
    Batch shown_;
    Batch next_;
};

struct Played {
    std::vector<Happening> happened;
    int wakes = 0;
    /// Where the frames' listener had moved the rectangle.
    double finalY = 0;
};

/// Timers, a transition that one of them starts and a while of listening to every frame, over four seconds.
Played play(bool sleeps) {
    const test::TestFolders folders;
    test::TestEngine device{folders, {.device = {.pixels = {640, 960}}}};
    Engine& engine = device.engine();
    Loop loop(engine, sleeps);
    Played run;
    const auto note = [&](std::string what) {
        return [&, what] { run.happened.push_back({what, engine.time(), loop.time()}); };
    };
    const auto rect = engine.stage().add<Rect>(Size{10, 10});
    Subscription everyFrame;
    const Timer moving = engine.timers().after(500ms, [&] {
        note("moving")();
        engine.transitions().to(*rect, {.time = 300ms, .x = 50, .onComplete = note("moved")});
    });
    const Timer repeating = engine.timers().after(700ms, note("repeat"), 3);
    const Timer listening = engine.timers().after(2s, [&] {
        note("listening")();
        everyFrame =
            engine.events().listen<FrameEvent>([&](const FrameEvent&) { rect->setY(rect->y() + 1); });
    });
    const Timer quiet = engine.timers().after(2500ms, [&] { everyFrame.reset(); });
    const Timer last = engine.timers().after(3700ms, note("last"));

    loop.runFor(4s);
    run.wakes = loop.wakes;
    run.finalY = rect->y();
    return run;
}

TEST(StepPacer, ASleepingLoopRunsWhatTheGameTimesOnTheSameStepsAndInTime) {
    const Played ticked = play(false);
    const Played slept = play(true);

    ASSERT_EQ(slept.happened.size(), ticked.happened.size());
    for (std::size_t index = 0; index < ticked.happened.size(); ++index) {
        const Happening& sleeping = slept.happened[index];
        SCOPED_TRACE(sleeping.what);
        EXPECT_EQ(sleeping.what, ticked.happened[index].what);
        EXPECT_NEAR(sleeping.engineTime.count(), ticked.happened[index].engineTime.count(), 1e-6);
        // A step runs a step's time before the engine time that it reaches, and the loop woke for it.
        EXPECT_NEAR(sleeping.loopTime.count(), (sleeping.engineTime - kFrameTime).count(), 2.5);
    }
    EXPECT_EQ(slept.finalY, ticked.finalY);
    EXPECT_GE(ticked.wakes, 240);
    // Awake for the transition and the listening, and a frame or two around each timer.
    EXPECT_LT(slept.wakes, 70);
}

TEST(StepPacer, IdleTimersWakeNobodyAndAreCalledOnTheirStepsWhenSomethingElseWakesTheLoop) {
    const auto idleCalls = [](bool sleeps, int& wakes) {
        const test::TestFolders folders;
        test::TestEngine device{folders, {.device = {.pixels = {640, 960}}}};
        Engine& engine = device.engine();
        std::vector<Milliseconds> called;
        Timer polling = engine.timers().after(
            100ms, [&] { called.push_back(engine.time()); }, Timers::kForever);
        polling.setIdle(true);
        const Timer waking = engine.timers().after(2500ms, [] {});
        Loop loop(engine, sleeps);
        loop.runFor(4s);
        wakes = loop.wakes;
        return called;
    };
    int ticked = 0;
    int slept = 0;
    const std::vector<Milliseconds> sleeping = idleCalls(true, slept);
    const std::vector<Milliseconds> ticking = idleCalls(false, ticked);
    // The sleeping loop may wake past the end, and have run further.
    ASSERT_GE(sleeping.size(), ticking.size());
    for (std::size_t call = 0; call < ticking.size(); ++call)
        EXPECT_NEAR(sleeping[call].count(), ticking[call].count(), 1e-6);
    // Once a second at the longest, and for the timer that is not idle.
    EXPECT_LE(slept, 4 + 2 + 2);
    EXPECT_GE(ticked, 240);
}

TEST(StepPacer, NothingThatWaitsLetsTheLoopSleepForAtMostItsLongest) {
    const test::TestFolders folders;
    test::TestEngine device{folders, {.device = {.pixels = {640, 960}}}};
    Loop loop(device.engine(), true);
    loop.runFor(10s);
    EXPECT_EQ(device.engine().nextBusyTime(), std::nullopt);
    EXPECT_NEAR(device.engine().time().count(), loop.time().count() + kFrameTime.count(), 2.5);
    EXPECT_LE(loop.wakes, 2 * 10 + 2);
}

} // namespace
} // namespace mw
