#include "engine/desktop/StepPacer.h"

#include "engine/render/Batch.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/Transitions.h"
#include "engine/time/Timers.h"
#include "support/engine/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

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
/// step or, if it `sleeps`, as long as the pacer lets it. Input comes at the times given: a sleeping loop
/// wakes for it, runs what was due and then hears it; a waiting one hears it before its next steps.
class Loop {
public:
    Loop(Engine& engine, bool sleeps) : engine_(engine), sleeps_(sleeps) {}

    void inputAt(Milliseconds time, std::function<void()> input) {
        inputs_.emplace(kStart + std::chrono::duration_cast<Clock::duration>(time), std::move(input));
    }

    void runFor(Milliseconds time) {
        while (now_ < kStart + std::chrono::duration_cast<Clock::duration>(time)) {
            hearInputs();
            step();
            engine_.draw(next_);
            const bool still = next_.drawsSameAs(shown_);
            if (!still)
                shownSteps.push_back(static_cast<std::int64_t>(std::lround(engine_.time() / kFrameTime)));
            std::swap(next_, shown_);
            const Clock::time_point until =
                sleeps_ ? pacer_.sleep(engine_, still, now_) : pacer_.next() - StepPacer::kEarliness;
            if (sleeps_ && pacer_.asleep() && !inputs_.empty() && inputs_.begin()->first < until) {
                now_ = std::max(now_, inputs_.begin()->first);
                step();
                hearInputs();
            } else {
                now_ = std::max(now_, until);
            }
            ++wakes;
        }
        // Whatever was slept through is run before anyone looks.
        step();
    }

    [[nodiscard]] Milliseconds time() const { return now_ - kStart; }

    int wakes = 0;
    /// The step after which each picture that changed was shown.
    std::vector<std::int64_t> shownSteps;

private:
    static constexpr Clock::time_point kStart{};

    void hearInputs() {
        while (!inputs_.empty() && inputs_.begin()->first <= now_) {
            const auto input = inputs_.extract(inputs_.begin());
            input.mapped()();
        }
    }

    void step() {
        for (int steps = pacer_.due(now_); steps > 0; --steps)
            engine_.tick();
    }

    Engine& engine_;
    bool sleeps_;
    std::multimap<Clock::time_point, std::function<void()>> inputs_;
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

/// A loop that goes round for ever beside a press that answers an input, the one ambient and the other not.
struct Pressed {
    /// What each step, by number, made of the loop and of the press.
    std::vector<std::pair<double, double>> steps;
    /// The step on which the press ended.
    std::int64_t pressEnded = 0;
    std::vector<std::int64_t> shownSteps;
    int wakes = 0;
};

Pressed pressDuringALoop(bool sleeps) {
    const test::TestFolders folders;
    test::TestEngine device{folders, {.device = {.pixels = {640, 960}}}};
    Engine& engine = device.engine();
    EventBus& events = engine.events();
    Loop loop(engine, sleeps);
    Pressed run;
    const auto looping = engine.stage().add<Rect>(Size{10, 10});
    const auto pressed = engine.stage().add<Rect>(Size{10, 10});
    const Subscription idle = events.listen<FrameEvent>([&](const FrameEvent& frame) {
        looping->setX(std::fmod(looping->x() + 1, 100));
        run.steps.resize(static_cast<std::size_t>(frame.frame));
        run.steps.back() = {looping->x(), pressed->x()};
    });
    events.setAmbient<FrameEvent>(idle, true);
    Subscription press;
    // Between two steps, a press that moves for 300 ms.
    loop.inputAt(1010ms, [&] {
        press = events.listen<FrameEvent>([&, began = engine.time()](const FrameEvent& frame) {
            pressed->setX(pressed->x() + 1);
            if (frame.time - began >= 300ms) {
                run.pressEnded = frame.frame;
                press.reset();
            }
        });
    });
    loop.runFor(3s);
    run.shownSteps = loop.shownSteps;
    run.wakes = loop.wakes;
    return run;
}

TEST(StepPacer, AnAmbientLoopIsShownOnEverySecondStepAndAnInputOnEveryStepUntilItsAnswerEnds) {
    const Pressed ticked = pressDuringALoop(false);
    const Pressed slept = pressDuringALoop(true);

    // Every step was taken all the same, and each made the same of both.
    ASSERT_GE(slept.steps.size(), ticked.steps.size());
    EXPECT_TRUE(std::equal(ticked.steps.begin(), ticked.steps.end(), slept.steps.begin()));
    EXPECT_EQ(slept.pressEnded, ticked.pressEnded);
    ASSERT_GT(ticked.pressEnded, 62);

    // The first picture; then every second step; the input the moment it came, after step 61 at 1,010 ms,
    // and every step while the press moved; then every second step again.
    std::vector<std::int64_t> expected;
    for (std::int64_t step = 1; step <= 170; ++step)
        if (step == 1 || step % Engine::kAmbientSteps == 0 || (step >= 61 && step <= ticked.pressEnded))
            expected.push_back(step);
    ASSERT_GE(slept.shownSteps.size(), expected.size());
    EXPECT_EQ(std::vector(slept.shownSteps.begin(), slept.shownSteps.begin() + std::ssize(expected)),
              expected);
    EXPECT_GE(ticked.wakes, 180);
    EXPECT_LT(slept.wakes, 90 + 20 + 2);
}

TEST(StepPacer, AnEndlessTransitionThatCallsNobodyIsShownOnEverySecondStep) {
    struct Case {
        const char* what;
        TransitionParams params;
        bool ambient;
    };
    const std::vector<Case> cases{
        {"a pulse", {.time = 1s, .xScale = 2, .iterations = 0}, true},
        {"a pulse that is told of its turns",
         {.time = 1s, .xScale = 2, .iterations = 0, .onRepeat = [] {}},
         false},
        {"a move that ends", {.time = 3s, .xScale = 2}, false},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.what);
        const auto run = [&](bool sleeps) {
            const test::TestFolders folders;
            test::TestEngine device{folders, {.device = {.pixels = {640, 960}}}};
            Engine& engine = device.engine();
            const auto pulsing = engine.stage().add<Rect>(Size{10, 10});
            engine.transitions().to(*pulsing, tried.params);
            Loop loop(engine, sleeps);
            loop.runFor(2s);
            return std::pair(loop.shownSteps, pulsing->xScale());
        };
        const auto [tickedSteps, tickedScale] = run(false);
        const auto [sleptSteps, sleptScale] = run(true);
        EXPECT_EQ(sleptScale, tickedScale) << "every step was taken all the same";
        std::vector<std::int64_t> expected;
        for (std::int64_t step = 1; step <= 110; ++step)
            if (!tried.ambient || step == 1 || step % Engine::kAmbientSteps == 0)
                expected.push_back(step);
        ASSERT_GE(sleptSteps.size(), expected.size());
        EXPECT_EQ(std::vector(sleptSteps.begin(), sleptSteps.begin() + std::ssize(expected)), expected);
    }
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
