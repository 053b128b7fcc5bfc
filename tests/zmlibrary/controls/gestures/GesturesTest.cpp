/*
 * Plays finger movements on a direction pad and a gesture recognizer and compares what they report
 * with short logs. The pad's events come through the engine's event hub, the recognizer's through
 * a callback. In both fixtures heard() returns the log and empties it, so an expectation covers
 * only what happened since the last call. Tests with several fingers number them, and the order of
 * presses and releases decides the outcome.
 */
#include "engine/input/Input.h"
#include "support/style/TestStyle.h"
#include "zmlibrary/controls/gestures/ZMDPad.h"
#include "zmlibrary/controls/gestures/ZMGestureRecognizer.h"

#include <gtest/gtest.h>

namespace mw::zm {
namespace {

using Log = std::vector<std::string>;

class ZMDPadTest : public testing::Test {
protected:
    static constexpr Vec2 kCenter{160, 240};
    static constexpr Vec2 kLeft{120, 240};
    static constexpr Vec2 kUp{160, 200};

    ZMDPad::Params params(std::optional<Milliseconds> holdDelay = {}) {
        // The sheet has to be in place before a pad is built from these parameters.
        test::addSheet(folders, "pad-sheet", {"off", "on"}, {30, 30});
        const auto at = [](double x, double y) {
            return DPadButton::Params{"pad-sheet.png", "off", "on", x, y};
        };
        return {.x = kCenter.x,
                .y = kCenter.y,
                .padding = 10,
                .holdDelayTime = holdDelay,
                .buttons = {at(-40, 0), at(0, -40), at(40, 0), at(0, 40)}};
    }
    std::shared_ptr<ZMDPad> add(const ZMDPad::Params& params) {
        game.engine().input().setMultitouch(true);
        return game.engine().stage().add<ZMDPad>(game.services(), params);
    }
    Log heard() { return std::exchange(log, {}); }

    test::TestFolders folders;
    test::TestStyle game{folders};
    Log log;
    Subscription listening = game.engine().events().listen<DPadEvent>([this](const DPadEvent& event) {
        // The phase's number picks the sign: 0 gives +, 1 gives ~ and 2 gives -, followed by the
        // button's name.
        log.push_back("+~-"[static_cast<int>(event.phase)] + event.button);
    });
};

TEST_F(ZMDPadTest, AFingerSlidesFromButtonToButtonAndKeepsItsHoldOffThePad) {
    const auto pad = add(params());
    game.down(kLeft);
    game.move(kLeft + Vec2{-24, 60});
    game.move(kCenter);
    // Seen from the centre, (5, 5) is 155 to the left but 235 up, and Up is what it presses,
    // although the finger is far from any button. Left is released before Up is pressed.
    game.move({5, 5});
    // Without a hold delay, even a second of holding repeats nothing.
    game.wait(1s);
    game.keepShot("direction-pad");
    EXPECT_TRUE(pad->button(ZMDPad::Direction::Up).pressed());
    game.up({5, 5});
    EXPECT_EQ(heard(), (Log{"+kDPadLeft", "~kDPadLeft", "-kDPadLeft", "+kDPadUp", "-kDPadUp"}));

    ZMDPad::Params lacking = params();
    lacking.buttons.down = {};
    EXPECT_THROW(add(lacking), Error);
}

TEST_F(ZMDPadTest, TheLatestHeldButtonRepeatsAndNoButtonIsHeldTwice) {
    const auto pad = add(params(300ms));
    game.down(kLeft, 1);
    game.down(kUp, 2);
    // Up is already held by finger 2, so finger 3 neither presses it nor releases it on leaving.
    game.down(kUp, 3);
    game.up(kUp, 3);
    // Finger 1 moves onto the taken Up button and keeps Left, which is why Left can repeat later.
    game.move(kUp, 1);
    game.wait(270ms);
    EXPECT_EQ(heard(), (Log{"+kDPadLeft", "+kDPadUp"}));
    game.wait(150ms);
    // After 420 ms two repeats have come: the first waits for the 300 ms delay, the next follows
    // much sooner. Repeats are reported with the same phase as a press.
    EXPECT_EQ(heard(), (Log{"+kDPadUp", "+kDPadUp"}));

    game.up(kUp, 2);
    // With Up released, the delay runs anew for Left, so 400 ms bring one repeat.
    game.wait(400ms);
    EXPECT_EQ(heard(), (Log{"-kDPadUp", "+kDPadLeft"}));
    pad->removeSelf();
    game.wait(1s);
    // A removed pad stops repeating and sends no release for the button still held.
    EXPECT_EQ(heard(), Log{});
}

class ZMGestureRecognizerTest : public testing::Test {
protected:
    using Reports = std::vector<std::pair<Gesture, std::size_t>>;
    static constexpr Vec2 kFirst{100, 100};
    static constexpr Vec2 kSecond{100, 160};

    ZMGestureRecognizerTest() {
        parent.add<Rect>(Bounds{0, 0, 320, 480});
        recognizer.start();
    }
    Reports heard() { return std::exchange(reports, {}); }

    test::TestFolders folders;
    test::TestCore game{folders};
    Group& parent = *game.engine().stage().add<Group>();
    Reports reports;
    ZMGestureRecognizer recognizer{
        game.services(),
        *parent.add<Rect>(Bounds{50, 50, 200, 200}),
        parent,
        {[this](Gesture gesture, const auto& touches) { reports.emplace_back(gesture, touches.size()); }}};
};

TEST_F(ZMGestureRecognizerTest, OneFingerIsNamedByItsTravel) {
    using enum Gesture;
    // The limits are distances along the axes, not angles. With 40 across, 20 down is still
    // straight, 25 has no name and 30 is diagonal. 90 by 150 is diagonal too, though its ratio of
    // 0.6 is below the 0.625 of the unnamed 40 by 25. A tap allows 10 but not 11.
    const std::pair<Vec2, std::optional<Gesture>> cases[] = {{{40, 20}, SwipeRight},
                                                             {{40, 25}, {}},
                                                             {{40, 30}, SwipeBottomRight},
                                                             {{30, -30}, SwipeUpperRight},
                                                             {{-30, 30}, SwipeBottomLeft},
                                                             {{-90, -150}, SwipeUpperLeft},
                                                             {{-30, 0}, SwipeLeft},
                                                             {{20, 30}, SwipeDown},
                                                             {{0, -30}, SwipeUp},
                                                             {{10, 10}, Tap},
                                                             {{11, 0}, {}}};
    for (const auto& [travel, gesture] : cases) {
        game.drag(kFirst, kFirst + travel, 0ms);
        EXPECT_EQ(heard(), (gesture ? Reports{{*gesture, 1}} : Reports{})) << travel.x << ", " << travel.y;
    }
    // This point lies outside the target, which ends at 200.
    game.tap({250, 250});
    EXPECT_EQ(heard(), Reports{});
}

TEST_F(ZMGestureRecognizerTest, SeveralFingersAreReportedOnceTheyAgree) {
    // Two swipes to the right give one report with a count of 2, opposite ones give none, and two
    // resting fingers give one tap.
    for (const auto& [first, second, expected] : {std::tuple{35.0, 35.0, Reports{{Gesture::SwipeRight, 2}}},
                                                  {35, -35, {}},
                                                  {0, 0, {{Gesture::Tap, 2}}}}) {
        game.down(kFirst, 1);
        game.down(kSecond, 2);
        game.move(kFirst + Vec2{first, 0}, 1);
        EXPECT_EQ(heard(), Reports{});
        game.move(kSecond + Vec2{second, 0}, 2);
        game.up(kFirst + Vec2{first, 0}, 1);
        game.up(kSecond + Vec2{second, 0}, 2);
        EXPECT_EQ(heard(), expected);
    }

    game.down(kFirst);
    // Stopping with a finger down must give up its focus, turn multitouch off and ignore the
    // release that follows.
    recognizer.stop();
    EXPECT_EQ(game.engine().input().focus(1), nullptr);
    EXPECT_FALSE(game.engine().input().multitouch());
    game.up(kFirst);
    EXPECT_EQ(heard(), Reports{});
}

} // namespace
} // namespace mw::zm
