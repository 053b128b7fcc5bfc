/*
 * Tests panning, zooming and gliding a large map inside a window, along with the sliders that show
 * and steer its position. Each test attaches the scrolling to a ready-made map, sends it fingers,
 * which a pinch tells apart by id, and compares the map's bounds, scale or offset. The offset
 * counts from the centred start, so it is 0 before the map has moved. Glides and fades advance
 * with the frames, which is why many checks follow a wait.
 */
#include "zmlibrary/controls/maps/ZMMapScroll.h"

#include "engine/input/Input.h"
#include "support/style/TestStyle.h"

#include <gtest/gtest.h>

namespace mw::zm {
namespace {

// The four numbers are edges, not sizes: the window is 260 by 360 and its middle is (150, 220).
constexpr Bounds kWindow{20, 40, 280, 400};
constexpr Vec2 kMiddle = kWindow.center();

class ZMMapScrollTest : public testing::Test {
protected:
    /// A chequered map of 1000 by 1200, drawn from its top left corner and centred on the window.
    ZMMapScrollTest() {
        // A pinch needs two fingers down at once.
        game.engine().input().setMultitouch(true);
        for (int row = 0; row < 12; ++row)
            for (int column = 0; column < 10; ++column)
                map->add<Rect>(Bounds::at({column * 100.0, row * 100.0}, {100, 100}))
                    ->setFillColor({column / 10.0, row / 12.0, (row + column) % 2 * 0.5});
        map->setPosition(kMiddle - Vec2{500, 600});
    }

    ZMMapScroll& scrolling(ZMMapScroll::Params params = {}) {
        params.borders = kWindow;
        return *ZMMapScroll::addMapScrolling(game.services(), *map, params);
    }

    /// The first finger is already down at the middle.
    void pinch(double from, double to) {
        game.down(kMiddle + Vec2{from, 0}, 2);
        // The finger moves in 40 small steps. The zoom asked for is to / from, so going from 20 to
        // 120 asks for six times the size.
        for (int step = 0; step <= 40; ++step)
            game.move(kMiddle + Vec2{from + (to - from) * step / 40, 0}, 2);
        game.up(kMiddle + Vec2{to, 0}, 2);
        game.up(kMiddle, 1);
    }

    test::TestFolders folders;
    test::TestStyle game{folders, {.device = {.pixels = {640, 960}}}};
    std::shared_ptr<Group> map = game.engine().stage().add<Group>();
};

TEST_F(ZMMapScrollTest, ADragStopsAtTheBorderAndTheSlidersFollowThenFade) {
    const ZMMapScroll& scroll = scrolling();
    const MapScrollBars& bars = scroll.barGroup();
    EXPECT_EQ(map->contentBounds().center(), kMiddle);

    // The map starts with its left edge at 150 - 500 = -350, so it can go right by 370 before that
    // edge meets the window; the rest of the 900 is lost.
    game.drag(kMiddle, kMiddle + Vec2{900, -50});
    EXPECT_NEAR(map->contentBounds().xMin, kWindow.xMin, 1e-9);
    EXPECT_NEAR(scroll.offset().y, -50, 1e-9);
    EXPECT_NEAR(bars.bottomSlider().contentBounds().xMin, bars.bottomBar().contentBounds().xMin, 1e-9);

    // The sliders keep their full alpha for a while after the drag before they fade, and a new
    // drag of just 10 brings them back at once.
    game.wait(450ms);
    EXPECT_EQ(bars.alpha(), 1);
    game.wait(600ms);
    EXPECT_EQ(bars.alpha(), 0);
    EXPECT_NEAR(scroll.offset().y, -50, 1e-9) << "a slow drag does not fling";
    game.drag(kMiddle, kMiddle + Vec2{-10, 0});
    EXPECT_EQ(bars.alpha(), 1);
}

TEST_F(ZMMapScrollTest, AFlickGlidesOnUntilItDiesDownOrIsCaught) {
    const ZMMapScroll& scroll = scrolling();
    game.drag(kMiddle, kMiddle + Vec2{0, 100}, 100ms);
    game.wait(1s);
    const double rest = scroll.offset().y;
    // The finger accounts for 100 of this; the other 102 or so are the glide.
    EXPECT_NEAR(rest, 202, 5);

    game.drag(kMiddle, kMiddle + Vec2{0, -100}, 100ms);
    // A finger put down right after the flick stops the glide, so just the 100 of the drag itself
    // counts.
    game.down(kMiddle);
    game.wait(1s);
    EXPECT_NEAR(scroll.offset().y, rest - 100, 1e-9);
}

TEST_F(ZMMapScrollTest, APinchZoomsAboutTheWindowsCentreWithinItsLimits) {
    ZMMapScroll& scroll = scrolling({.zoomParams = {.max = 2}});
    // Moves the map off centre first, so that a zoom about the map's own middle would shift the
    // watched point.
    game.drag(kMiddle, kMiddle + Vec2{80, 60});
    const Vec2 watched = map->contentToLocal(kMiddle);
    game.down(kMiddle, 1);
    pinch(20, 120);
    game.wait(1s);
    EXPECT_EQ(map->xScale(), 2);
    EXPECT_NEAR((map->localToContent(watched) - kMiddle).length(), 0, 1e-6);

    scroll.canZoom(false);
    game.down(kMiddle, 1);
    pinch(120, 20);
    EXPECT_EQ(map->xScale(), 2);

    // Turning zoom off stops pinches but not this call. The scale stops at 360 / 1200 = 0.3, as
    // 260 / 1000 = 0.26 would leave part of the window's height empty.
    scroll.zoom(0.01);
    EXPECT_NEAR(map->contentBounds().yMin, kWindow.yMin, 1e-9);
    EXPECT_NEAR(map->contentBounds().yMax, kWindow.yMax, 1e-9);
}

TEST_F(ZMMapScrollTest, AMapThatFitsWholeRestsInTheMiddle) {
    ZMMapScroll& scroll = scrolling({.zoomParams = {.limitByLargerSide = true}});
    game.drag(kMiddle, kMiddle + Vec2{80, 60});
    // The limit is now 260 / 1000 = 0.26, which makes the map 260 by 312. It fits whole, so the
    // drag after this has no room to move it.
    scroll.zoom(0.01);
    game.drag(kMiddle, kMiddle + Vec2{80, 60});
    EXPECT_NEAR(map->contentWidth(), kWindow.width(), 1e-9);
    EXPECT_NEAR((map->position() - kMiddle).length(), 0, 1e-9);
}

TEST_F(ZMMapScrollTest, AGlideTakesOverFromAFingerAndFromAnEarlierGlide) {
    ZMMapScroll& scroll = scrolling();
    std::vector<bool> ends;
    const auto note = [&](bool cancelled) { ends.push_back(cancelled); };
    game.down(kMiddle, 7);
    // The glide starts although a finger is still down. The second glide then replaces it, and its
    // callback gets true for cancelled.
    scroll.focusOnPoint({900, 900}, note);
    game.up(kMiddle, 7);
    scroll.focusOnPoint({250, 600}, note);
    // The glide lasts 25 frames, and mapControl is still off at the 24th.
    game.frames(24);
    EXPECT_FALSE(scroll.mapControl());
    game.frames(1);
    EXPECT_EQ(ends, (std::vector{true, false}));
    EXPECT_NEAR((map->localToContent({250, 600}) - kMiddle).length(), 0, 1e-6);
    EXPECT_FALSE(scroll.barControl());

    game.drag(kMiddle, kMiddle + Vec2{-50, 0});
    // Focusing x = 250 gave an offset of 500 - 250 = 250, from which the drag takes 50.
    EXPECT_NEAR(scroll.offset().x, 200, 1e-6);

    scroll.focusOnPoint({900, 900}, note);
    // Once the map is gone, the running glide no longer reports an end, and a later zoom must do
    // no harm.
    map->removeSelf();
    game.wait(1s);
    scroll.zoom(2);
    EXPECT_EQ(ends.size(), 2U);
}

TEST_F(ZMMapScrollTest, SlidersLieOutsideTheMaskAndDragTheMap) {
    folders.addImage("mask.png", {260, 360});
    folders.addImage("bar.png", {4, 4}, Color::gray(0.8));
    folders.addImage("arrow.png", {4, 4});
    ZMMapScroll& scroll = scrolling({.customBarParams = {.customArrow = {{"arrow.png", 4, 12}},
                                                         .bottomBarBG = {{"bar.png", 260, 12}},
                                                         .sideBarBG = {{"bar.png", 12, 360}}},
                                     .maskParams = {{"mask.png", kMiddle.x, kMiddle.y}}});
    const Vec2 slider = scroll.barGroup().sideSlider().position();
    EXPECT_EQ(slider, (Vec2{292, 220}));
    // Until bar control is enabled, dragging a slider leaves the map where it is.
    game.drag(slider, slider + Vec2{0, 30});
    EXPECT_EQ(scroll.offset(), Vec2{});

    scroll.enableBarControl();
    // The bar is 360 long for a map of 1200, so 30 on the slider moves the map by 30 * 1200 / 360
    // = 100 the other way.
    game.drag(slider, slider + Vec2{0, 30});
    game.wait(2s);
    game.keepShot("map-scroll");
    EXPECT_NEAR(scroll.offset().y, -100, 1e-9);
    EXPECT_NEAR(game.colorAt(slider + Vec2{0, 70}).r, 75 / 255.0, 0.01);

    scroll.hideBars();
    // The zoom must not bring hidden bars back; the point lies outside the mask, so without them
    // it is black.
    scroll.zoom(1.1);
    EXPECT_EQ(game.colorAt(slider + Vec2{0, 70}), kBlack);
}

TEST_F(ZMMapScrollTest, TheOverlayLetsItemsBeTappedWhileTheMapStillPansAndPinches) {
    using enum TouchEvent::Phase;
    std::vector<TouchEvent::Phase> heard;
    bool takesFocus = true;
    // Taking the focus on Began makes the map hear the rest of that finger, as a tappable item
    // would.
    map->onTouch([&](const TouchEvent& event) {
           heard.push_back(event.phase);
           if (takesFocus && event.phase == Began)
               game.engine().input().setFocus(*map, event.id);
           return true;
       })
        .detach();
    const ZMMapScroll& scroll = scrolling({.useOverlay = true});

    // The overlay never hears these lift, and must not take the next finger for a second one.
    for (const int finger : {5, 6}) {
        game.down(kMiddle, finger);
        game.up(kMiddle, finger);
    }
    game.down(kMiddle, 1);
    // The second finger turns the touch into a pinch: the map's listener gets Cancelled, and the
    // first finger goes over to zooming.
    pinch(20, 60);
    EXPECT_EQ(heard, (std::vector{Began, Ended, Began, Ended, Began, Cancelled}));
    EXPECT_GT(map->xScale(), 1.5);

    takesFocus = false;
    game.drag(kMiddle, kMiddle + Vec2{90, 0});
    // The first 5 units go into telling a drag from a tap and are not made up for, so 90 - 5 = 85
    // remain.
    EXPECT_NEAR(scroll.offset().x, 85, 1e-9);
}

} // namespace
} // namespace mw::zm
