/*
 * Tests tweens that move the properties of a node, or of a point behind a getter and a setter,
 * over time. Parameters set the delay, direction, easing, loops and callbacks, and the returned
 * handle can pause, resume or cancel. The fixture logs the callbacks, so the tests check both the
 * values reached and the order of events.
 */
#include "zmlibrary/core/ZMTransitionImproved.h"

#include "CoreTest.h"
#include "base/Text.h"

namespace mw::zm {
namespace {

class TweenTest : public CoreTest {
protected:
    TweenParams noted(TweenParams params) {
        params.onStart = note("start");
        params.onLoop = note("loop");
        params.onStop = note("stop");
        params.onComplete = note("complete");
        params.onCancel = note("cancel");
        return params;
    }
    // Logs the fraction that the tween reports, which on a returning pass differs from the one
    // asked for.
    TweenParams::Fraction mark(double fraction) {
        return {fraction, [this](double reached) { log.push_back(text::fromNumber(reached)); }};
    }

    ZMTransitionImproved& tweens = services.tweens;
    std::shared_ptr<Group> node = device.engine().stage().add<Group>();
};

TEST_F(TweenTest, WaitsOutItsDelayFromTheValuesItFoundAndCountsNoPausedTime) {
    auto tween = tweens.to(*node, noted({.time = 1s, .delay = 500ms, .x = 100, .maskScaleX = 3}));
    // Must have no effect: the start value 0 was read when the tween was made. Halfway is
    // therefore 50, not 88.5.
    node->setX(77);
    device.wait(500ms);
    EXPECT_EQ(takeLog(), "");
    device.wait(300ms);
    tween.pause();
    device.wait(2s);
    tween.resume();
    device.wait(200ms);
    // Running time after the delay is 300 + 200 ms, half of the second. The mask scale is halfway
    // from 1 to 3.
    EXPECT_NEAR(node->x(), 50, 1e-6);
    EXPECT_NEAR(node->maskPlacement().scale.x, 2, 1e-6);
    device.wait(500ms);
    // The tween has already completed, so this neither moves the node nor logs a cancel.
    tween.cancel();
    EXPECT_EQ(node->x(), 100);
    EXPECT_EQ(takeLog(), "start stop complete");
}

TEST_F(TweenTest, RunsToOrFromAbsoluteOrRelativeValues) {
    struct Case {
        bool from, delta;
        double atOnce, atEnd;
    };
    // From 5, a relative 10 means 15, either as the end or as the start. A tween made with from()
    // puts the node at its start value at once and brings it back to 5.
    for (const Case test : {Case{false, true, 5, 15}, {true, true, 15, 5}, {true, false, 10, 5}}) {
        node->setX(5);
        const TweenParams params{.x = 10, .delta = test.delta};
        test.from ? tweens.from(*node, params) : tweens.to(*node, params);
        EXPECT_EQ(node->x(), test.atOnce);
        device.wait(500ms);
        EXPECT_EQ(node->x(), test.atEnd);
    }
}

TEST_F(TweenTest, ABounceComesBackWithTheCounterpartEasingAndMirroredFractions) {
    // One loop means a second pass, here backwards. Halfway back x is 25 again, where inQuad
    // itself would give 75. The marks 0.25 and 1 are reported as 0.75 and 0 on the way back, so
    // the 0 comes right at the turn.
    tweens.to(*node, noted({.time = 1s,
                            .x = 100,
                            .transition = easing::inQuad,
                            .loopCount = 1,
                            .loopDirection = TweenParams::LoopDirection::Bounce,
                            .onFrac = {mark(0.25), mark(1)}}));
    device.wait(500ms);
    EXPECT_NEAR(node->x(), 25, 1e-6);
    device.wait(1s);
    EXPECT_NEAR(node->x(), 25, 1e-6);
    EXPECT_EQ(takeLog(), "start 0.25 1 loop 0");
    device.wait(500ms);
    EXPECT_EQ(node->x(), 0);
    EXPECT_EQ(takeLog(), "0.75 stop complete");
}

TEST_F(TweenTest, WithoutADurationItCompletesOnTheNextFrameWithItsFractionsInListOrder) {
    // The mark at 1.5 lies beyond the end and is not reported. The others keep the order of the
    // list and are not sorted.
    tweens.to(*node, noted({.time = 0ms, .onFrac = {mark(0.75), mark(1.5), mark(0.25)}}));
    EXPECT_EQ(takeLog(), "");
    device.frames();
    EXPECT_EQ(takeLog(), "start 0.75 0.25 stop complete");
}

TEST_F(TweenTest, FollowsCurvesAndDrivesATargetPoint) {
    Vec2 point{1, 2};
    // The tween reads and writes the point through these two functions. Only targetY reaches it
    // here, so its x stays 1.
    const TweenObject joint(node->lifetime(), {[&] { return point; }, [&](Vec2 to) { point = to; }});
    tweens.to(joint, {.x = 4, .vx = 4, .targetY = 8});
    tweens.to(*node, {.parametrizedCurve = {100, [](double t) { return Vec2{t, -t}; }}});
    device.wait(1s);
    EXPECT_EQ(point, (Vec2{1, 8}));
    EXPECT_EQ(node->position(), (Vec2{600, -600}));
}

TEST_F(TweenTest, IsCancelledByANamesakeOrTheLossOfItsObject) {
    ZMTweenControls controls;
    controls.startTransition("fill", tweens.to(*node, noted({})));
    // Taking over the name cancels the first tween before it had a frame, so it logs a stop
    // without a start. A loop count of -1 repeats without end.
    controls.startTransition("fill", tweens.to(*node, noted({.x = 1, .loopCount = -1})));
    EXPECT_EQ(takeLog(), "stop cancel");
    device.wait(1200ms);
    // Empties the fixture's own pointer too, so that it does not keep the node alive. The tween
    // then notices the loss and cancels itself.
    std::exchange(node, nullptr)->removeSelf();
    device.wait(1s);
    EXPECT_EQ(takeLog(), "start loop loop stop cancel");
    EXPECT_TRUE(device.printed("Object Missing"));
}

} // namespace
} // namespace mw::zm
