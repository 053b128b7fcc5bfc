/*
 * Presses, moves and taps on a test device and reads back who heard it. The fixture's listeners
 * each append a character to one shared string, so its contents give both the receivers and their
 * order. A star comes from the engine-wide listener, which is reached only when no node claims the
 * touch.
 */
#include "engine/input/Input.h"

#include "engine/native/Dialogs.h"
#include "engine/scene/Shapes.h"
#include "support/engine/EngineTest.h"

namespace mw {
namespace {

constexpr Bounds kArea{0, 0, 100, 100};
constexpr Vec2 kInside{50, 50};
constexpr Vec2 kOutside{200, 200};

class InputTest : public test::EngineTest {
protected:
    // The comma operator appends the name first and then returns whether the touch is claimed, so
    // a claiming listener is heard too.
    void listen(Node& node, char name, bool claims = false) {
        node.onTouch([this, name, claims](const TouchEvent&) { return heard += name, claims; }).detach();
    }

    std::string heardOnPress(Vec2 point) {
        heard.clear();
        device.down(point);
        // Copied before the finger lifts, because the release is sent to the same listeners and
        // would add their names again.
        std::string result = heard;
        device.up(point);
        return result;
    }

    std::string heard;
    Subscription global = engine.input().onTouch([this](const TouchEvent&) { return heard += '*', false; });
};

TEST_F(InputTest, ATouchGoesToTheNodeThenItsAncestorsThenWhatLiesBelow) {
    const auto bottom = stage.add<Rect>(kArea);
    const auto group = stage.add<Group>();
    listen(*bottom, 'b');
    listen(*group, 'g');
    listen(*group->add<Rect>(kArea), '1');
    listen(*group->add<Rect>(kArea), '2');
    stage.add<Rect>(kArea);
    // The topmost rectangle has no listener and lets the touch through. The group is heard once,
    // after its upper child, although the touch hits both children.
    EXPECT_EQ(heardOnPress(kInside), "2g1b*");

    // A second listener on the same group: 'g' still hears the touch before 'G' claims it, and
    // then '1', 'b' and the star stay silent.
    listen(*group, 'G', true);
    EXPECT_EQ(heardOnPress(kInside), "2gG");
    EXPECT_EQ(heardOnPress(kOutside), "*");
}

TEST_F(InputTest, UnseenNodesAreHitOnlyWhenMarkedAndNeverInAHiddenGroup) {
    const auto window = stage.add<Container>(Size{120, 120});
    const auto rect = window->add<Rect>(kArea);
    listen(*rect, 'r', true);
    rect->setAlpha(0);
    EXPECT_EQ(heardOnPress(kInside), "*");
    rect->setHitTestable(true);
    EXPECT_EQ(heardOnPress(kInside), "r");
    // The point lies within the rectangle's 100 by 100 and still misses it, so the container
    // bounds where its children can be hit.
    EXPECT_EQ(heardOnPress({80, 80}), "*");
    window->setVisible(false);
    EXPECT_EQ(heardOnPress(kInside), "*");
}

TEST_F(InputTest, FocusBypassesHitTestingUntilItsNodeIsRemoved) {
    const auto rect = stage.add<Rect>(kArea);
    TouchEvent last;
    rect->onTouch([&](const TouchEvent& event) {
            last = event;
            // Focus taken during the press is what brings the later move to 200, 200 here, far
            // outside the rectangle.
            engine.input().setFocus(*rect);
            if (event.position.x > 250)
                rect->removeSelf();
            return true;
        })
        .detach();

    device.down(kInside);
    device.move(kOutside);
    EXPECT_EQ(last.start, kInside);
    EXPECT_EQ(last.position, kOutside);
    EXPECT_EQ(last.target, rect.get());
    EXPECT_EQ(heard, "");
    device.move({300, 0});
    // The move to x = 300 removed the node and its focus with it, so this release finds nothing
    // under it and falls to the engine-wide listener.
    device.up(kInside);
    EXPECT_EQ(heard, "*");
}

TEST_F(InputTest, FurtherFingersNeedMultitouchAndHaveTheirOwnFocus) {
    const auto rect = stage.add<Rect>(kArea);
    listen(*rect, 'r', true);
    device.down(kOutside, 1);
    device.down(kInside, 2);
    EXPECT_EQ(heard, "*");

    engine.input().setMultitouch(true);
    // Finger 3 is heard on its press and, through its own focus, on its move outside: "rr". Finger
    // 1 has no focus, so its move outside adds the last star.
    device.down(kInside, 3);
    engine.input().setFocus(*rect, 3);
    device.move(kOutside, 3);
    device.move(kOutside, 1);
    EXPECT_EQ(heard, "*rr*");
}

TEST_F(InputTest, OnlyAShortTouchTapsAndSuspendingCancels) {
    std::vector<int> taps;
    const auto rect = stage.add<Rect>(kArea);
    rect->onTap([&](const TapEvent& event) { return taps.push_back(event.numTaps), true; }).detach();
    device.tap(kInside);
    device.tap(kInside);
    device.drag({10, 10}, kInside);

    // The cover claims the touch and removes itself as it ends. The rectangle is bare by then but
    // must not count a tap that began on the cover.
    const auto cover = stage.add<Rect>(kArea);
    cover
        ->onTouch(
            [&](const TouchEvent& event) { return event.isOver() ? cover->removeSelf() : void(), true; })
        .detach();
    device.tap(kInside);

    std::optional<TouchEvent::Phase> phase;
    rect->onTouch([&](const TouchEvent& event) { return phase = event.phase, true; }).detach();
    device.down(kInside);
    engine.suspend();
    EXPECT_EQ(phase, TouchEvent::Phase::Cancelled);
    EXPECT_EQ(taps, (std::vector{1, 2}));
}

TEST_F(InputTest, DialogsKeepInputFromTheGameUntilTheyAreAnswered) {
    const Subscription keys = engine.input().onKey([this](const KeyEvent&) { return heard += 'k', true; });
    std::vector<std::optional<std::size_t>> answers;
    const auto ask = [&](std::vector<std::string> buttons) {
        return engine.dialogs().showAlert(
            {"Leave the garden?", "The flower will keep growing while you are away.", std::move(buttons),
             [&](auto button) { answers.push_back(button); }});
    };

    // The first alert is kept in a variable so that it can be asked whether it is still open after
    // the second one has been answered.
    const Alert first = ask({"Stay", "Go"});
    engine.dialogs().setActivityIndicator(true);
    device.keepShot("alert");
    ask({"A label too long to share its row", "Other"});
    device.tap({5, 5});
    device.back();
    EXPECT_TRUE(first.isOpen());
    device.tapText("Go");
    // Both alerts are answered by now, so it is the activity indicator alone that keeps this touch
    // and key from the game.
    device.tap({5, 5});
    device.back();
    EXPECT_EQ(answers, (std::vector<std::optional<std::size_t>>{std::nullopt, 1}));
    EXPECT_EQ(heard, "");

    engine.dialogs().setActivityIndicator(false);
    device.back();
    EXPECT_EQ(heard, "kk");
}

} // namespace
} // namespace mw
