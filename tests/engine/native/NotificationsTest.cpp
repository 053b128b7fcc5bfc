/*
 * Moves a test engine's clock by hand and checks which notifications the host shows and which stay
 * pending. A notification is scheduled either after a delay in Seconds or at a WallTime. It is
 * shown only if it falls due while the engine is suspended, and the list is kept in a file that a
 * later engine reads.
 */
#include "engine/native/Notifications.h"

#include "engine/time/WallClock.h"
#include "support/base/AbsurdClocks.h"
#include "support/engine/TestEngine.h"

#include <gmock/gmock.h>

namespace mw {
namespace {

using namespace mw::test;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(NotificationsTest, OnlyWhatFallsDueWhileTheGameIsSuspendedIsShown) {
    const TestFolders folders;
    TestEngine game(folders);
    Notifications& notifications = game.engine().notifications();
    EXPECT_FALSE(notifications.scheduleNotification(Seconds(-1), {.alert = "Past"}));
    notifications.scheduleNotification(Seconds(9h), {.alert = "Later"});
    notifications.scheduleNotification(Seconds(1), {.alert = "While playing"});
    notifications.scheduleNotification(game.engine().wallClock().now() + 2h, {.alert = "Away", .badge = 1});
    notifications.cancelNotification(notifications.scheduleNotification(Seconds(1h), {.alert = "Cancelled"}));

    game.wait(2s);
    game.engine().suspend();
    // Six hours pass in two waits: "Away", due after two, is shown once, and "Later", due after
    // nine, is the one still pending.
    game.wait(3h);
    game.wait(3h);
    EXPECT_THAT(game.host().shownNotifications, ElementsAre("Away"));
    EXPECT_EQ(notifications.badgeNumber(), 1);
    EXPECT_EQ(notifications.pending().size(), 1U);
}

TEST(NotificationsTest, ThePendingOnesOutliveTheGameButNoneIsMadeUpFor) {
    const TestFolders folders;
    {
        TestEngine game(folders, {.now = WallTime(1000h)});
        game.engine().notifications().scheduleNotification(Seconds(1h), {.alert = "While closed"});
        game.engine().notifications().scheduleNotification(Seconds(3h), {.alert = "Still to come"});
    }
    // The first game scheduled for hours 1001 and 1003. Starting at 1002 skips the one already
    // past, and the two hours asleep reach the other.
    TestEngine game(folders, {.now = WallTime(1002h)});
    game.engine().suspend();
    game.wait(2h);
    EXPECT_THAT(game.host().shownNotifications, ElementsAre("Still to come"));
}

TEST(NotificationsTest, NoneIsScheduledForAnInstantThatNoCalendarShows) {
    const TestFolders folders;
    for (const double absurd : kAbsurdClocks) {
        SCOPED_TRACE(absurd);
        // The clock is absurd here and the delay ordinary; below, the clock is right and the time
        // or delay is absurd.
        EXPECT_FALSE(TestEngine(folders, {.now = WallTime(Seconds(absurd))})
                         .engine()
                         .notifications()
                         .scheduleNotification(Seconds(1h), {.alert = "Never"}));
        TestEngine right(folders);
        EXPECT_FALSE(right.engine().notifications().scheduleNotification(WallTime(Seconds(absurd)), {}));
        EXPECT_FALSE(right.engine().notifications().scheduleNotification(Seconds(absurd), {}));
        EXPECT_THAT(right.engine().notifications().pending(), IsEmpty());
    }
}

TEST(NotificationsTest, ADamagedListCountsAsEmpty) {
    const TestFolders folders;
    // Cut off, not a list, and a list of unusable entries.
    for (const char* damaged : {"[{\"time\": 1", "7", R"([3, {"time": "soon"}])"}) {
        folders.documents.write("notifications.json", damaged);
        EXPECT_THAT(TestEngine(folders).engine().notifications().pending(), IsEmpty());
    }
}

} // namespace
} // namespace mw
