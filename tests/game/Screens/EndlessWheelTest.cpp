/*
 * Turns a wheel of ten or four items by simulated touches and checks which items end up on screen
 * and how often it ticks. build() sets up the sound, the wheel and its items and lets it settle; a
 * test then drives it through the device or its controller and reads it back with shown() and
 * ticks(). The finger moving up brings later items, and past the last item comes the first again.
 * The sound must be loaded and the start position set before gameObject_start().
 */
#include "engine/scene/Shapes.h"
#include "game/Screens/ContentMagicBook/Trivia/LineMosaicSnapLoop.h"
#include "support/engine/Tone.h"
#include "support/stage/TestStage.h"
#include "zmlibrary/controls/scroll/ScrollPages.h"
#include "zmlibrary/stage/ZMAudio.h"

#include <gmock/gmock.h>

namespace mw::game {
namespace {

using testing::ElementsAre;

constexpr double kItem = 30;
constexpr Vec2 kFocus{100, 200};

/// A wheel at `kFocus` whose window shows three items.
class EndlessWheel : public testing::Test {
protected:
    void build(int items, double position = kItem / 2) {
        // Ten seconds outlast the waits of the tests that count, so no tick ends before ticks()
        // looks.
        folders.resources.write("tick.ogg", test::oggTone(10s));
        device.services().audio.loadSound("Tick");
        wheel = device.engine().stage().add<zm::ScrollPages<LineMosaicSnapLoop, LineMosaicLoop>>(
            device.services(), device.services().audio,
            LineMosaicLoop::Config{.maxLimitedSize = 40, .minScrollableSize = -40, .maxScrollableSize = 40},
            LineMosaicSnapLoop::Config{.scrollSize = 80, .touchAreaOffset = {-20, -40}, .snapSound = "Tick"});
        wheel->setPosition(kFocus);
        for (int item = 0; item < items; ++item)
            wheel->model().insertBuilder({.scrollSize = {40, kItem}, .build = [] {
                                              return std::make_shared<Rect>(Size{40, kItem});
                                          }});
        wheel->controller().setScrollPosition(position);
        wheel->gameObject_start();
        device.wait(500ms);
    }

    /// Moves the finger in one step, and holds it still before it lifts.
    void turn(Vec2 way) {
        device.down(kFocus);
        device.move(kFocus + way);
        // The second move to the same place leaves the finger without speed, so the wheel snaps to
        // the nearest item instead of gliding on, as it does in the fling tests.
        device.move(kFocus + way);
        device.up(kFocus + way);
        device.wait(500ms);
    }

    /// The built items from top to bottom, after checking that they lie in a row through the focus.
    std::vector<std::size_t> shown() {
        // Sorted by place, since the builders come in the order of their items: after a wrap, item
        // 9 can lie above item 0. Pages out of the window have expired and are skipped.
        std::map<double, std::size_t> byPlace;
        for (const auto& builder : wheel->model().builders())
            if (const auto page = builder->page.lock())
                byPlace[page->y() + wheel->content().y()] = builder->mosaicPageIndex;
        std::vector<std::size_t> items;
        for (const auto& [place, item] : byPlace) {
            // Places are measured from the focus, so three items must lie at -30, 0 and 30.
            EXPECT_DOUBLE_EQ(place, (static_cast<double>(items.size()) - 1) * kItem);
            items.push_back(item);
        }
        return items;
    }

    /// The tick is so long that each one still holds its channel.
    int ticks() {
        int count = 0;
        for (int channel = 1; channel <= Mixer::kChannelCount; ++channel)
            count += device.engine().mixer().isActive(channel);
        return count;
    }

    test::TestFolders folders;
    test::TestStage device{folders,
                           {},
                           test::TestCore::googleBuild(),
                           test::TestStorage::plainStorage(),
                           {.sounds = {{"Tick", {.file = "tick.ogg"}}}}};
    std::shared_ptr<zm::ScrollPages<LineMosaicSnapLoop, LineMosaicLoop>> wheel;
};

TEST_F(EndlessWheel, WrapsInBothDirectionsHoweverFarItJumps) {
    // -75 wraps round the 300 of ten items to 225, the middle of item 7.
    build(10, -2.5 * kItem);
    EXPECT_EQ(wheel->controller().getFocusedIndex(), 7U);

    // Each turn goes on from where the last one ended: -2.2 snaps to two items on, 7 to 9; -0.8 to
    // one, 9 to 0; 2 goes back to 8; -10 is a full round; 31 is three rounds and one item back, to
    // 7.
    const std::pair<double, std::vector<std::size_t>> turns[] = {
        {-2.2, {8, 9, 0}}, {-0.8, {9, 0, 1}}, {2, {7, 8, 9}}, {-10, {7, 8, 9}}, {31, {6, 7, 8}}};
    for (const auto& [items, expected] : turns) {
        turn({0, items * kItem});
        EXPECT_EQ(shown(), expected) << items;
        EXPECT_EQ(wheel->controller().getFocusedIndex(), expected[1]);
    }
}

TEST_F(EndlessWheel, AFlingTicksForEveryItemAndOnceMoreAsItSnaps) {
    build(10);
    EXPECT_EQ(ticks(), 0);
    device.down(kFocus);
    device.move(kFocus - Vec2{0, 10});
    device.up(kFocus - Vec2{0, 10});
    device.wait(2s);

    // 10 with the finger and 97 after it; the item that it starts on ticks as well.
    EXPECT_THAT(shown(), ElementsAre(3, 4, 5));
    // The wheel goes from 15 to 122, through items 0 to 4, which makes five ticks; the snap to the
    // middle of item 4 at 135 adds the last.
    EXPECT_EQ(ticks(), 5 + 1);
}

TEST_F(EndlessWheel, ATouchStopsAGlideAndTheSnapAfterItIsSilent) {
    build(10);
    device.down(kFocus);
    device.move(kFocus - Vec2{0, 10});
    device.up(kFocus - Vec2{0, 10});
    device.frames(2);
    device.down(kFocus);
    const int before = ticks();
    device.up(kFocus);
    device.wait(1s);

    EXPECT_THAT(shown(), ElementsAre(0, 1, 2));
    EXPECT_EQ(ticks(), before);
}

TEST_F(EndlessWheel, TakesTouchesAgainAfterASnapIsCutShort) {
    build(10);
    wheel->controller().focusOnItem(2);
    device.frames(3);
    // This position has the opposite sign to that of setScrollPosition(): -4.5 items brings item 4
    // into focus, and the turn after it item 5.
    wheel->controller().moveToPosition({.pos = -4.5 * kItem});
    device.wait(1s);
    turn({0, -kItem});
    EXPECT_THAT(shown(), ElementsAre(4, 5, 6));
}

TEST_F(EndlessWheel, FollowsTheFingerAlongItsOwnAxisWhenTurned) {
    build(10);
    wheel->setRotation(90);
    // Only the 60 along x counts, as two items on. Had the wheel followed the 210 along y, it
    // would have moved by seven.
    turn({2 * kItem, 7 * kItem});
    EXPECT_THAT(shown(), ElementsAre(1, 2, 3));
}

TEST_F(EndlessWheel, DoesNotTurnWhenItIsTooShort) {
    build(4);
    turn({0, -kItem});
    // The same items as before the turn, with item 0 still in focus.
    EXPECT_THAT(shown(), ElementsAre(3, 0, 1));
}

} // namespace
} // namespace mw::game
