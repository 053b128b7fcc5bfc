/*
 * Feeds sensor values and finger movements to the tilt, touch and swipe controls and checks the
 * positions, totals and directions that come out. The tilt and touch controls do nothing until
 * activated, and deactivating them ends their reports. The swipe helper instead works per node,
 * from the adding of a listener to its removal.
 */
#include "engine/input/Input.h"
#include "support/controls/ControlTest.h"
#include "zmlibrary/controls/input/ZMAccelerometerControl.h"
#include "zmlibrary/controls/input/ZMSwipe.h"
#include "zmlibrary/controls/input/ZMTouchControl.h"

namespace mw::zm {
namespace {

using testing::ElementsAre;

class SteeringTest : public test::ControlTest {
protected:
    Input& input = game.engine().input();
    std::shared_ptr<Rect> pad = stage().add<Rect>(Bounds{0, 0, 200, 200});
};

TEST_F(SteeringTest, TiltMapsToTheRangeInEachSupportedOrientation) {
    using enum Orientation;
    ZMAccelerometerControl control(services(),
                                   {.suportedOrientations = {Portrait, PortraitUpsideDown, LandscapeRight}});
    control.activate();
    input.sensors().accelerate({.gravity = {0.25, 0.75}});
    // The output is the centre (160, 240) plus tilt times 320 across and 480 down, held to the
    // screen. In Portrait x is 160 + 0.25 * 320 = 240, and y is 240 - 0.75 * 480 = -120, held at
    // 0. LandscapeLeft is not in the list, so it keeps the Portrait mapping before it.
    for (const auto& [orientation, position] : {std::pair{Portrait, Vec2{240, 0}},
                                                {LandscapeLeft, {240, 0}},
                                                {PortraitUpsideDown, {80, 480}},
                                                {LandscapeRight, {0, 360}}}) {
        input.sensors().rotate(orientation);
        game.wait(100ms);
        EXPECT_EQ(control.output().position, position);
    }
    // Calibrating makes the present tilt the neutral one, so the output returns to the centre.
    control.calibrate();
    game.wait(100ms);
    EXPECT_EQ(control.output().position, (Vec2{160, 240}));
    EXPECT_THROW(ZMAccelerometerControl(services(), {.suportedOrientations = {}}), Error);
}

TEST_F(SteeringTest, TiltIsReportedAtItsFrequencyWhileActive) {
    ZMAccelerometerControl control(services(), {.frequency = 25});
    Vec2 total;
    const Subscription heard = game.engine().events().listen<AccelerometerControlEvent>(
        [&](const AccelerometerControlEvent& event) { total = event.gravityTotal; });
    input.sensors().accelerate({.instant = {1, 2}});
    game.wait(1s);
    control.activate();
    game.wait(1s);
    control.deactivate();
    game.wait(1s);
    // 25 reports in the one active second add 1 to x and -2 to y each, as y is flipped. The
    // seconds before and after add nothing.
    EXPECT_EQ(total, (Vec2{25, -50}));
}

TEST_F(SteeringTest, TheNewestFingerSteers) {
    using enum TouchEvent::Phase;
    input.setMultitouch(true);
    std::vector<std::pair<TouchEvent::Phase, double>> heard;
    const Subscription hearing = game.engine().events().listen<TouchControlEvent>(
        [&](const TouchControlEvent& event) { heard.emplace_back(event.phase, event.position->x); });
    ZMTouchControl control(game.engine(), *pad);
    control.activate();

    game.down({10, 10}, 1);
    // This finger lands off the pad, whose edge is at 200, and sends no Began, yet it takes over
    // the steering. When it lifts, the position falls back to the last one taken from finger 1,
    // which is 10, since its move to 20 was ignored.
    game.down({250, 10}, 2);
    game.move({20, 10}, 1);
    game.move({260, 10}, 2);
    game.up({260, 10}, 2);
    EXPECT_EQ(control.position(), (Vec2{10, 10}));
    game.move({30, 10}, 1);
    // Deactivating ends the touch at its last position, so the later release is not reported.
    control.deactivate();
    game.up({40, 10}, 1);
    EXPECT_THAT(heard, ElementsAre(std::pair{Began, 10}, std::pair{Moved, 260}, std::pair{Moved, 30},
                                   std::pair{Ended, 30}));
    EXPECT_EQ(input.focus(), nullptr);
}

TEST_F(SteeringTest, ASwipeIsALongOrAFastTouchAndComesOnce) {
    using enum SwipeDirection;
    ZMSwipe swipe(input);
    std::vector<SwipeDirection> heard;
    swipe.addSwipeEventListener(*pad, {.xLimit = 50});
    // The first listener's limit of 50 stays in force: with a limit of 1, the slow 40 unit drag
    // below would count as a swipe.
    swipe.addSwipeEventListener(*pad, {.xLimit = 1})
        .connect([&](const SwipeEvent& event) { heard.push_back(event.direction); })
        .detach();
    const auto swipesOf = [&](Vec2 way, Milliseconds time) {
        game.drag({100, 100}, Vec2{100, 100} + way, time);
        return std::exchange(heard, {});
    };

    EXPECT_THAT(swipesOf({40, 40}, 1s), ElementsAre());
    EXPECT_THAT(swipesOf({90, 0}, 2s), ElementsAre(Right));
    // 40 units are under the limit, but the drag is fast enough to count, once for each axis.
    EXPECT_THAT(swipesOf({-40, -40}, 200ms), ElementsAre(Left, Up));
    EXPECT_THAT(swipesOf({0, 300}, 1s), ElementsAre(Down));
    swipe.removeSwipeEventListener(*pad);
    EXPECT_THAT(swipesOf({90, 0}, 100ms), ElementsAre());
}

} // namespace
} // namespace mw::zm
