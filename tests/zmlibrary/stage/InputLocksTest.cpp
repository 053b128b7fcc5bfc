/*
 * Drives a test stage with taps and key presses to check who gets input while locks, handlers and
 * questions are in place. Handlers write letters to a shared log, so a test reads from it which of
 * them ran. Listeners last as long as their subscriptions are held, and locks last until their
 * owner unlocks or leaves the stage. The last test covers the strict tracker by itself, without a
 * stage.
 */
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Shapes.h"
#include "support/stage/TestStage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mw::zm {
namespace {

class InputLocksTest : public testing::Test {
protected:
    Subscription handler(char name) {
        return backKey.insertBackKeyListener([this, name] { log += name; });
    }
    std::string pressBack() {
        device.back();
        // Empties the log while returning it, so each press reports what was logged since the last
        // one.
        return std::exchange(log, {});
    }

    std::string log;
    test::TestFolders folders;
    test::TestStage device{folders};
    ZMBackKeyListeners& backKey = device.services().backKey;
    Group& stage = device.engine().stage();
};

TEST_F(InputLocksTest, AGroupHasOneTouchLockWhichOneUnlockLifts) {
    const auto group = stage.add<Group>();
    const auto button = group->add<Rect>(Size{40, 20});
    // The comma makes the callback return true after logging. Detaching keeps the listener without
    // a subscription to hold.
    button->onTap([&](const TapEvent&) { return log += "tap", true; }).detach();
    group->setPosition(100, 200);

    device.services().touchLocker.lockGlobalTouch(*group, 8);
    ZMTouchLocker::lockLocalTouch(*group, 2);
    // The button spans 80 to 120 by 190 to 210 around the group's position. The bounds are 2 wider
    // on each side, so the second lock's margin counts and not the first one's 8.
    EXPECT_EQ(ZMTouchLocker::touchLock(*group)->contentBounds(), (Bounds{78, 188, 122, 212}));
    device.tap(*button);
    EXPECT_EQ(log, "");
    // Two locks were placed, yet one unlock is enough because the group has a single one.
    ZMTouchLocker::unlockTouch(*group);
    device.tap(*button);
    EXPECT_EQ(log, "tap");
}

TEST_F(InputLocksTest, OnlyTheFrontHandlerHearsTheBackKey) {
    const Subscription older = handler('A');
    Subscription newer = handler('B');
    // Added last, but the handlers before it still come first.
    const Subscription exit = backKey.addHomeBackKeyListener();
    EXPECT_EQ(pressBack(), "B");
    newer.reset();
    // Another key must not reach the handlers. If it did, its letter would show up in the next
    // result as "AA".
    device.press("b");
    EXPECT_EQ(pressBack(), "A");

    // Cuts off handlers whose subscriptions are still held, such as the older one.
    backKey.removeAllBackKeyListeners();
    EXPECT_TRUE(device.engine().input().key({"back", KeyEvent::Phase::Up}));
    EXPECT_EQ(log, "");
}

TEST_F(InputLocksTest, TheBackKeyWaitsForEveryOwnerToUnlockOrGo) {
    const Subscription listening = handler('A');
    const auto node = stage.add<Group>();
    backKey.lock("trivia");
    backKey.lock("trivia");
    backKey.lock(*node);
    // Locks by the same owner do not add up, so one unlock undoes both. The node's lock still
    // holds the key.
    backKey.unlock("trivia");
    EXPECT_FALSE(backKey.isLockedBy("trivia"));
    EXPECT_FALSE(backKey.isLockedBy(stage));
    EXPECT_EQ(pressBack(), "");
    // Leaving the stage gives up the lock, though the test still holds the node.
    node->removeSelf();
    EXPECT_EQ(pressBack(), "A");
    backKey.addBackKeyBlocker();
    EXPECT_EQ(pressBack(), "");
}

TEST_F(InputLocksTest, LeavingTheApplicationTakesAConfirmation) {
    const Subscription exit = backKey.addConfirmExit();
    const auto questions = [this] {
        return std::ranges::count(device.texts(), std::string("ZMBackKeyListenerExitTitle"),
                                  &Scene::ShownText::text);
    };
    device.back();
    device.back();
    EXPECT_EQ(questions(), 1) << "a second press neither closes the question nor asks it twice";
    device.tapText("ZMBackKeyListenerCancelExit");
    EXPECT_EQ(questions(), 0);
    // Gives a cancelled question time to show any late effect before the exit is checked.
    device.wait(1s);
    EXPECT_FALSE(device.engine().exitRequested());
    device.back();
    device.tapText("ZMBackKeyListenerConfirmExit");
    EXPECT_TRUE(device.engine().exitRequested());
}

TEST(ZMTracker, AStrictOneRefusesUnbalancedCalls) {
    ZMTracker tracker(true);
    // The refused call leaves nothing behind, as the owner can be tracked right after it.
    EXPECT_THROW(tracker.tracker_untrack("owner"), Error);
    tracker.tracker_track("owner");
    EXPECT_THROW(tracker.tracker_track("owner"), Error);
}

} // namespace
} // namespace mw::zm
