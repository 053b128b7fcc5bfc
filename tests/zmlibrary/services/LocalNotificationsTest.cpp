/*
 * Checks when ZMLocalNotifications schedules, moves or refuses a notification, reading the result
 * from the engine's pending list. Time starts at a fixed local midnight in a Central European
 * zone, just before the change to summer time, so cases are given as offsets from it. Windows
 * count in local hours, while due times are absolute. The last test swaps the pending list for a
 * recording native extension and compares the calls it gets.
 */
#include "engine/native/Extensions.h"
#include "support/base/AbsurdClocks.h"
#include "support/base/TimeZone.h"
#include "support/storage/TestStorage.h"
#include "zmlibrary/services/ZMLocalNotifications.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

namespace mw::zm {
namespace {

using namespace mw::test;
using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class LocalNotificationsTest : public testing::Test {
protected:
    const std::vector<Notifications::Pending>& pending() { return game.engine().notifications().pending(); }

    /// Local midnight before Saturday, 30 March 2024.
    static constexpr WallTime kMidnight = sys_days(2024y / March / 30) - 1h;
    const NotificationOptions daytime{.content = {.alert = "Come back", .sound = "default"},
                                      .timeWindow = TimeWindow{7, 23}};

    // Members are built in this order and destroyed in reverse: the zone is in place before the
    // game starts, and the folders and the game outlive what uses them.
    const test::CentralEuropeanTime zone;
    TestFolders folders;
    TestStorage game{folders, {.now = kMidnight}};
    // Starting disabled affects registerIfEnabled() only; the tests that call
    // registerNotification() directly schedule without consent.
    ZMLocalNotifications notifications{game.services(), {.startsDisabled = true}};
};

TEST_F(LocalNotificationsTest, OneOutsideItsWindowMovesToTheNextOpening) {
    // The opening hour belongs to the window, the closing hour doesn't. 23h moves to Sunday 7:00,
    // which is 24 + 7 - 1 = 30 hours after the start, because one hour is skipped that night. 46h
    // 30min already reads 23:30 on Sunday for the same reason, and Monday 7:00 is 30 + 24 = 54.
    const std::pair<Seconds, Seconds> cases[] = {
        {5h + 10min, 7h},   {7h, 7h}, {22h + 59min, 22h + 59min}, {23h, 30h}, // The night is an hour short.
        {46h + 30min, 54h},                                                   // Into April.
    };
    for (const auto& [asked, expected] : cases) {
        // Keeps one entry pending per case, so index 0 is the one just registered.
        notifications.unregisterAll();
        const auto registration = notifications.registerNotification(daytime, asked);
        ASSERT_THAT(pending(), SizeIs(1));
        EXPECT_EQ((pending()[0].due - kMidnight).count(), expected.count());
        EXPECT_EQ(registration.occurrences.at(0).rescheduled, asked != expected);
    }
    EXPECT_EQ(pending()[0].content.sound, "") << "Android has no sound of that name";
}

TEST_F(LocalNotificationsTest, RepeatsAreScheduledAllOrNotAtAll) {
    // The third value makes the window strict: a time outside it is refused and not moved to the
    // next opening.
    const NotificationOptions strict{.timeWindow = TimeWindow{7, 23, true}};
    // Asks for 12h and two repeats, 18h and 24h. The last falls on midnight, outside the window,
    // so the two good times aren't scheduled either.
    EXPECT_FALSE(notifications.registerNotification(strict, 12h, 2, 6h).scheduled);
    EXPECT_FALSE(notifications.registerNotification(daytime, Seconds(INFINITY)).scheduled);
    EXPECT_THAT(game.errorHits, ElementsAre("ZMLocalNotifications tried to register notification for inf"));
    EXPECT_THAT(pending(), IsEmpty());
    // One day apart, the times are 12:00 on Saturday and 13:00 on Sunday and Monday, all within
    // the window. The first and its two repeats make 3.
    EXPECT_TRUE(notifications.registerNotification(strict, 12h, 2, 24h).scheduled);
    EXPECT_THAT(pending(), SizeIs(3));
}

TEST_F(LocalNotificationsTest, ThePlayersConsentIsKeptAndObeyed) {
    EXPECT_TRUE(notifications.registerIfEnabled(daytime, 12h).disabled);
    notifications.setEnableLocalNotifications(true);
    EXPECT_TRUE(notifications.registerIfEnabled(daytime, 12h).scheduled);
    // A second object on the same services reads the stored consent, which outweighs its own
    // startsDisabled.
    EXPECT_TRUE(
        ZMLocalNotifications(game.services(), {.startsDisabled = true}).getEnableLocalNotifications());
    // Withdrawing consent also cancels what is already pending.
    notifications.setEnableLocalNotifications(false);
    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(LocalNotificationsTest, ADateInUTCMindsNoWindow) {
    // The time is 3:00:05, well outside the window of 7 to 23, yet it stays. The seconds show that
    // the date survives being written as text and read back.
    notifications.registerUTC(daytime, *ZMLocalNotifications::formatUTCDate(kMidnight + 3h + 5s));
    ASSERT_THAT(pending(), SizeIs(1));
    EXPECT_EQ(pending()[0].due, kMidnight + 3h + 5s);
}

TEST_F(LocalNotificationsTest, NoneIsScheduledWhileTheClockReadsNoCalendarTime) {
    for (const double absurd : kAbsurdClocks) {
        SCOPED_TRACE(absurd);
        const TestFolders elsewhere;
        TestStorage wrong{elsewhere, {.now = WallTime(Seconds(absurd))}};
        ZMLocalNotifications scheduler{wrong.services(), {}};
        EXPECT_FALSE(scheduler.registerNotification(daytime, 12h).scheduled);
        // Without a window there is no local hour to work out, but such a clock still prevents
        // scheduling.
        EXPECT_FALSE(scheduler.registerNotification({}, 12h, 1, 24h).scheduled);
        EXPECT_THAT(wrong.engine().notifications().pending(), IsEmpty());
        EXPECT_EQ(scheduler.getUTCDate(), std::nullopt);
        EXPECT_EQ(ZMLocalNotifications::formatUTCDate(WallTime(Seconds(absurd))), std::nullopt);
    }
    // The clock is fine here and the delay is the problem: 3e19 seconds exceed what a signed
    // 64-bit count can hold, about 9.2e18.
    EXPECT_FALSE(notifications.registerNotification(daytime, 3e19s).scheduled) << "nor so far ahead";
    EXPECT_THAT(pending(), IsEmpty());
}

struct NativeScheduler final : ZMNNativeLocalNotifications {
    std::optional<Id> scheduleNotification(When, const NotificationContent& content) override {
        calls.push_back("schedule " + content.alert);
        return 7;
    }
    void cancelNotification(std::optional<Id> id) override {
        // Tells the id handed out by scheduleNotification() from anything else, an empty id
        // included.
        calls.push_back(id == 7 ? "cancel it" : "cancel all");
    }
    int apiLevel() const override { return level; }

    int level = 0;
    std::vector<std::string> calls;
};

TEST_F(LocalNotificationsTest, TheNativeExtensionServesWhereItCanAndIOSIsProbed) {
    const auto callsOn = [&](const char* platform, int level) {
        const TestFolders own;
        TestStorage device(own, {.device = {.platformName = platform}});
        const auto native = std::make_shared<NativeScheduler>();
        native->level = level;
        device.engine().extensions().install<ZMNNativeLocalNotifications>(native);
        ZMLocalNotifications(device.services(), {}).registerIfEnabled(daytime, 12h);
        return native->calls;
    };
    // On Android the extension is used from API level 21 on. On iPhone OS the level doesn't
    // matter: a notification with an empty alert is scheduled and cancelled by its id first, and
    // only then comes the real one.
    EXPECT_THAT(callsOn("Android", 20), IsEmpty());
    EXPECT_THAT(callsOn("Android", 21), ElementsAre("schedule Come back"));
    EXPECT_THAT(callsOn("iPhone OS", 0), ElementsAre("schedule ", "cancel it", "schedule Come back"));
}

} // namespace
} // namespace mw::zm
