/*
 * Drives a scroll view and a slider with simulated fingers and a wheel, and checks positions,
 * drawn colours and reported events. The scroll view's vertical offset is 0 at the top and grows
 * negative as the content moves up. The tests let game time pass after a gesture, since coasting,
 * bouncing and timed scrolls go on after the finger has left.
 */
#include "engine/render/Textures.h"
#include "engine/scene/Shapes.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "support/engine/TestEngine.h"

#include <gmock/gmock.h>

namespace mw {
namespace {

class ScrollViewTest : public testing::Test {
protected:
    double offset() const { return view->offset().y; }

    test::TestFolders folders;
    test::TestEngine game{folders};
    // The window covers x 20 to 220 and y 100 to 400. With a scroll height of 2000 the lowest
    // offset is 300 - 2000 = -1700.
    std::shared_ptr<ScrollView> view = game.engine().stage().add<ScrollView>(
        game.engine(), ScrollView::Options{.placement = {.left = 20, .top = 100},
                                           .size = {200, 300},
                                           .scrollHeight = 2000,
                                           .horizontalScrollDisabled = true,
                                           .hideBackground = true});
};

TEST_F(ScrollViewTest, ContentFollowsTheFingerInsideItsWindow) {
    const auto page = view->content().add<Rect>(Bounds{0, 0, 200, 600});
    page->setFillColor({1, 0, 0});
    game.down({100, 350});
    game.move({140, 250});
    // Holding still before the release takes the speed out of the gesture; otherwise the content
    // would coast past -100.
    game.wait(300ms);
    game.up({140, 250});
    game.wait(1s);
    EXPECT_NEAR(offset(), -100, 0.1);
    // The finger also moved 40 sideways, which is ignored because horizontal scrolling is off.
    EXPECT_NEAR(page->contentBounds().xMin, 20, 1e-9);
    EXPECT_NEAR(page->contentBounds().yMin, 0, 0.1);
    EXPECT_EQ(game.colorAt({100, 105}).r, 1);
    // The page now reaches from y 0 to 600, but nothing of it is drawn above the window's edge at
    // 100.
    EXPECT_EQ(game.colorAt({100, 95}).r, 0);

    // Starts above the window, so the view does not take the touch even though the finger then
    // enters it.
    game.drag({100, 90}, {100, 300});
    EXPECT_NEAR(offset(), -100, 0.1);
}

TEST_F(ScrollViewTest, AFlickCoastsAndBouncesBackFromTheEnds) {
    game.drag({100, 350}, {100, 150}, 200ms);
    game.wait(5s);
    EXPECT_LT(offset(), -400);

    // The content shrinks under an offset that is now too far down, and the view returns to the
    // new end, 300 - 500 = -200.
    view->setScrollHeight(500);
    game.wait(2s);
    EXPECT_EQ(offset(), -200);

    game.down({100, 110});
    game.move({100, 390});
    // The finger moves 280 from -200, which would give 80. Past the end the content follows with
    // resistance, so it stops short of that.
    EXPECT_THAT(offset(), testing::AllOf(testing::Gt(0), testing::Lt(80)));
    game.up({100, 390});
    game.wait(2s);
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, TheWheelScrollsAndStopsAtTheEnds) {
    game.wheel({100, 200}, 2);
    game.wheel({100, 200}, 1);
    game.wait(1s);
    // Three notches at 48 each. The second turn adds to the first, even if that one is still
    // moving.
    EXPECT_NEAR(offset(), -144, 1e-6);
    game.wheel({100, 200}, -50);
    // Checked at each frame, as a bounce past the top would be over by the end and go unseen.
    for (int frame = 0; frame < 60; ++frame, game.frames())
        ASSERT_LE(offset(), 1e-6);
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, ATimedScrollAlwaysReportsItsEnd) {
    int ends = 0;
    const auto scrollTo = [&](double y) {
        view->scrollToPosition({.y = y, .time = 400ms, .delay = 200ms, .onComplete = [&] { ++ends; }});
    };
    // The target is limited to -1700. After 150 ms the delay of 200 ms still holds; after 650 ms
    // all 600 ms have passed.
    scrollTo(-5000);
    game.wait(150ms);
    EXPECT_EQ(offset(), 0);
    game.wait(500ms);
    EXPECT_EQ(offset(), -1700);
    EXPECT_EQ(ends, 1);

    // Already at the target, so nothing moves, yet the end must be reported.
    scrollTo(-1700);
    game.wait(650ms);
    EXPECT_EQ(ends, 2);

    scrollTo(0);
    game.wait(400ms);
    // The tap comes 200 ms into the movement and stops it there. That too counts as its end.
    game.tap({100, 200});
    game.wait(1s);
    EXPECT_LT(offset(), -300);
    EXPECT_EQ(ends, 3);
}

TEST_F(ScrollViewTest, TakesOverATouchFromItsContent) {
    view->content()
        .add<Rect>(Bounds{0, 0, 200, 300})
        ->onTouch([&](const TouchEvent& event) {
            if (event.phase == TouchEvent::Phase::Moved)
                view->takeFocus(event);
            return true;
        })
        .detach();
    game.down({100, 300});
    game.move({100, 290});
    game.move({100, 240});
    // Counted from 290, where the view took over, to 240; the 10 before that belonged to the
    // content.
    EXPECT_EQ(offset(), -50);
}

TEST(Slider, JumpsToTheFingerAndIsSilentWhenSet) {
    const test::TestFolders folders;
    folders.addImage("slider.png", {16, 16});
    test::TestEngine game(folders);
    const auto sheet = std::make_shared<ImageSheet>(
        ImageSheet{*game.engine().textures().load("slider.png"), {16, 16}, {{.area = {0, 0, 16, 16}}}});

    using enum TouchEvent::Phase;
    std::vector<std::pair<TouchEvent::Phase, long>> heard;
    const auto slider = game.engine().stage().add<Slider>(
        game.engine().input(), Slider::Options{.placement = {.left = 50, .y = 100},
                                               .sheet = sheet,
                                               .frameSize = {16, 14},
                                               .listener = [&](const SliderEvent& event) {
                                                   heard.emplace_back(event.phase, std::lround(event.value));
                                               }});
    // Values are limited to 100. The listener is not told of this change, so the events below
    // begin with the touch.
    slider->setValue(140);
    EXPECT_EQ(slider->value(), 100);
    EXPECT_EQ(slider->contentBounds(), (Bounds{50, 93, 250, 107}));

    game.down({100, 112});
    game.move({10, 300});
    game.move({200, 300});
    game.up({200, 300});
    // The track runs from x 50 to 250, so x 100 is 50 / 200 = 25 and x 200 is 75. Left of the
    // track the value stays at 0, and the finger is still followed far below it.
    EXPECT_EQ(heard, (decltype(heard){{Began, 25}, {Moved, 0}, {Moved, 75}, {Ended, 75}}));
}

} // namespace
} // namespace mw
