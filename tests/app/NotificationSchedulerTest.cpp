/*
 * Checks which local notifications wait once the game is suspended, by their text and due minute.
 * `suspendAt` sets the wall clock to an offset from one fixed midnight, suspends, reads the
 * pending list and resumes, so one run can try several departures. Expected and actual notices
 * share one form and are compared in order as well as content.
 */
#include "engine/time/WallClock.h"
#include "game/Configs/GameDB.h"
#include "game/Configs/I18nDB.h"
#include "game/Managers/FlowerVaseManager/FlowerVaseManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/ZMConfig/Products.h"
#include "support/app/GameTest.h"
#include "support/base/AbsurdClocks.h"
#include "support/base/TimeZone.h"
#include "zmlibrary/monetisation/shop/ZMProducts.h"
#include "zmlibrary/monetisation/shop/ZMShop.h"
#include "zmlibrary/services/ZMLocalNotifications.h"

namespace mw::game {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

/// The shipped hours are 10, 15 and 19.
class NotificationSchedulerTest : public test::GameTest {
protected:
    /// A text, and the minutes from the first day's midnight at which it is due.
    using Notice = std::pair<std::string, long>;

    NotificationSchedulerTest() { game().localNotifications.setEnableLocalNotifications(true); }

    // Takes an absolute time and advances by the difference, so earlier calls and waits do not add
    // up: from 2h, asking for 12h + 30min advances by ten and a half hours.
    void setTime(minutes time) {
        WallClock& clock = game().engine.wallClock();
        clock.advance(kMidnight + time - clock.now());
    }
    // The list is read between suspend and resume, while the game is away. Due times are rounded
    // to the minute, so stray seconds do not matter.
    std::vector<Notice> suspendAt(minutes time) {
        setTime(time);
        game().engine.suspend();
        std::vector<Notice> notices;
        for (const auto& pending : game().engine.notifications().pending())
            notices.emplace_back(pending.content.alert, round<minutes>(pending.due - kMidnight).count());
        game().engine.resume();
        return notices;
    }
    Notice notice(std::string_view key, minutes due) { return {device().t(key), due.count()}; }

    // Midnight one hour ahead of UTC, which is 23:00 UTC on January 10th. Offsets run on past a
    // day: 24h + 10h is ten o'clock on the 12th.
    static constexpr WallTime kMidnight = sys_days(2027y / January / 11) - 1h;
    const test::CentralEuropeanTime zone;
};

TEST_F(NotificationSchedulerTest, RemindersComeAtTheHourNearestToLeaving) {
    const Entry entry = *game().gameDB.getEntry(game().gameDB.getLastSavedEntry()->entryId);
    const std::string openDecision =
        I18nDB(game().databases, game().i18n).tdb(entry.seasonId, entry.block(), StoryText::Notification);
    // 12h + 30min lies 150 minutes from both 10 and 15 and goes to the earlier; a minute later 15
    // is nearer, 149 against 151. At 2h the hour is 10, though 19 on the evening before was only
    // seven hours away: the comparison stays within the day.
    for (const auto& [left, hour] :
         {std::pair<minutes, minutes>{2h, 10h}, {12h + 30min, 10h}, {12h + 31min, 15h}, {23h, 19h}})
        EXPECT_THAT(suspendAt(left),
                    ElementsAre(Notice{openDecision, (24h + hour).count()},
                                notice("LocalNotificationReactivateSoft", days(2) + hour),
                                notice("LocalNotificationReactivateWeekly", days(7) + hour),
                                notice("LocalNotificationReactivateLongTerm", days(20) + hour)));

    game().shop.buy(game().products.getProduct(kProductRemoveAds));
    EXPECT_EQ(suspendAt(23h).back(), notice("LocalNotificationReactivateLongTermPaying", days(20) + 19h));

    game().localNotifications.setEnableLocalNotifications(false);
    EXPECT_THAT(suspendAt(23h), testing::IsEmpty());
}

TEST_F(NotificationSchedulerTest, AFinishedSeasonHasOneNoticeAndTheGardenWaitsForTheMorning) {
    ASSERT_TRUE(game().gameDB.setSeasonComplete(game().gameDB.getLastSavedEntry()->savedSeasonId,
                                                game().energy.purse()));
    setTime(14h);
    FlowerVase& vase = *game().flowerVases.getFlowerVase(1);
    vase.plantFlower(kFlowerMarigold);
    vase.receiveCare(Care::Water);
    device().wait(11s);
    EXPECT_THAT(suspendAt(14h + 1min), ElementsAre(notice("LocalNotificationEnergyFull", 14h + 21min),
                                                   notice("LocalNotificationLast", 15h)));
    // 24h + 7h is seven the next morning. After leaving at 14:01 the same text is due twenty
    // minutes later, but at 22:50 it has to wait.
    EXPECT_THAT(suspendAt(22h + 50min), ElementsAre(notice("LocalNotificationEnergyFull", 24h + 7h)));
}

TEST_F(NotificationSchedulerTest, NothingIsScheduledWhileTheClockReadsNoCalendarTime) {
    for (const double absurd : test::kAbsurdClocks) {
        SCOPED_TRACE(absurd);
        restart({.now = WallTime(Seconds(absurd))});
        // Suspends directly, as `suspendAt` would first put the clock right.
        game().engine.suspend();
        EXPECT_THAT(game().engine.notifications().pending(), testing::IsEmpty());
    }
    restart({.now = kMidnight});
    EXPECT_THAT(suspendAt(2h), testing::SizeIs(4)) << "a clock put right schedules them again";
}

} // namespace
} // namespace mw::game
