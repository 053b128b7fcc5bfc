/*
 * Runs clocks, alarms and the time manager against a wall clock that the tests set and move
 * themselves. The fixture starts at a fixed time and records the last name of each notification
 * sent under "P", so most results are read as an ordered list of names. Moving the wall clock by
 * hand stands for time that passes without ticks, while waiting lets the game run. Several tests
 * build a second object on the same saved files to see what survives a restart, and others read
 * the next due timer to see whether an idle game could sleep.
 */
#include "base/Json.h"
#include "engine/time/Timers.h"
#include "engine/time/WallClock.h"
#include "support/base/AbsurdClocks.h"
#include "support/storage/TestStorage.h"
#include "zmlibrary/storage/clocks/ZMRealWorldAlarms.h"
#include "zmlibrary/storage/clocks/ZMRealWorldClocks.h"
#include "zmlibrary/storage/clocks/ZMTimeManager.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

struct ClocksTest : testing::Test {
    // Whole seconds keep the expected sums exact. The test of damaged schedules uses it from
    // outside the fixture, so it has to be public.
    static constexpr WallTime kStart{1'700'000'000s};

    // Shifts the wall clock without running a frame, so no tick or alarm fires in between.
    void moveClock(Seconds by) { game.engine().wallClock().advance(by); }

    test::TestFolders folders;
    test::TestStorage game{folders, {.now = kStart}};
    const StorageServices& services = game.services();

    // Declared before the listener that writes to it, so it is destroyed after it.
    std::vector<std::string> heard;
    Subscription listener = services.notifications.registerListener(
        "P", [this](const Notification& sent) { heard.push_back(sent.path.names().back()); });
};

TEST_F(ClocksTest, AClockCanBePausedScaledAndShifted) {
    ZMRealWorldClocks clocks(services, {});
    clocks.gameObject_start();
    const auto fraction = [&] { return clocks.getValuesOf(clocks.getClock("grow").value()).elapsedFraction; };
    clocks.setClock("grow", 60s);
    moveClock(15s);
    clocks.pauseClock("grow");
    moveClock(100s);
    // A second pause changes nothing: 15 of 60 seconds have passed, which stays 0.25.
    clocks.pauseClock("grow");
    EXPECT_EQ(fraction(), 0.25);
    // A paused clock never ends, so its computed end is infinite although the stored one is
    // finite.
    EXPECT_TRUE(std::isinf(clocks.getValuesOf(*clocks.getClock("grow")).endTime.time_since_epoch().count()));

    // Scaling pivots on the pause at 15 s, so the span from 0 to 60 becomes -15 to 105. Moving it
    // back by 5 gives -20, 100 and a pause at 10.
    clocks.scaleClock("grow", 2);
    clocks.translateClock("grow", -5s);
    EXPECT_EQ(clocks.getClock("grow"), (ClockData{kStart - 20s, kStart + 100s, kStart + 10s}));
    // The fraction carries over: 30 of 120 seconds is still 0.25.
    clocks.resumeClock("grow");
    EXPECT_EQ(fraction(), 0.25);
    // Halving gives 15 of 60 seconds. With 75 more that is 90 / 60 = 1.5, so the fraction is not
    // capped at 1 by itself.
    clocks.scaleClock("grow", 0.5);
    moveClock(75s);
    EXPECT_EQ(fraction(), 1.5);

    // Changing a clock that does not exist is ignored and does not create it.
    clocks.resumeClock("none");
    clocks.scaleClock("none", 2);
    EXPECT_FALSE(clocks.getClock("none"));
    // A clock of no length would divide by zero. Clamping makes it 0 before its time and 1 from
    // that time on.
    for (const auto& [now, clamped] : {std::pair{kStart - 1s, 0}, {kStart, 1}, {kStart + 1s, 1}})
        EXPECT_EQ(clocks.clampElapsedFraction(clocks.getValuesOf({kStart, kStart}, now).elapsedFraction),
                  clamped);
}

TEST_F(ClocksTest, SavedClocksAreAnnouncedOnceAtTheStartAndThenEveryTick) {
    const ZMRealWorldClocks::Config config{
        .filename = "vase.json", .notificationsPrefix = {"P"}, .tickDelay = 100ms};
    // An entry that is no clock must not keep the clocks beside it from being saved and loaded.
    services.tableToDisk.write(R"({"junk": {"startTime": "soon"}})"_json, "vase.json");
    {
        // Leaves its block without gameObject_stop, so the file holds just what setClock wrote at
        // once. The clock marked Save::Later is therefore never seen again.
        ZMRealWorldClocks killed(services, config);
        killed.gameObject_start();
        killed.setClock("a", 0.25s);
        killed.setClock("b", 1s);
        killed.setClock("unsaved", 1s, Save::Later);
    }
    // Drops the announcements that setting the clocks made.
    heard.clear();

    ZMRealWorldClocks clocks(services, config);
    clocks.gameObject_start();
    EXPECT_EQ(clocks.getClock("a"), (ClockData{kStart, kStart + 0.25s}));
    clocks.clearClock("b");
    game.wait(250ms);
    clocks.gameObject_stop();
    game.wait(250ms);
    // The start announces a and b, then the ticks at 100 and 200 ms announce a, as b has been
    // cleared. After the stop nothing more comes.
    EXPECT_THAT(heard, ElementsAre("a", "b", "a", "a"));
    EXPECT_TRUE(services.tableToDisk.read("vase.json").contains("a"));
}

TEST_F(ClocksTest, TicksWithoutAClockLetAStillGameSleepAndKeepTheirRhythm) {
    const Timers& timers = game.engine().timers();
    const auto otherwiseDue = timers.nextDue();
    ZMRealWorldClocks clocks(services, {.notificationsPrefix = {"P"}, .tickDelay = 100ms});
    clocks.gameObject_start();
    // With no clock to announce, the ticks ask for no timer of their own.
    EXPECT_EQ(timers.nextDue(), otherwiseDue);

    game.wait(250ms);
    clocks.setClock("grow", 1s);
    // Ticks fall on multiples of 100 ms since the start, so after 250 ms the next is 50 ms away
    // and not 100.
    EXPECT_EQ(timers.nextDue(), game.engine().time() + 50ms);
    // The tick that comes is one of those that the clocks have counted since their start.
    game.wait(60ms);
    // One comes from setting the clock and one from the tick at 300 ms.
    EXPECT_THAT(heard, ElementsAre("grow", "grow"));

    clocks.clearClock("grow");
    EXPECT_EQ(timers.nextDue(), otherwiseDue);
    game.wait(250ms);
    EXPECT_THAT(heard, ElementsAre("grow", "grow"));
}

TEST_F(ClocksTest, WhileNobodyHearsTheTicksAStillGameWakesForTheEndOfARunningClockAlone) {
    const Timers& timers = game.engine().timers();
    const auto otherwiseDue = timers.nextDue();
    ZMRealWorldClocks clocks(services, {.tickDelay = 100ms, .ticksHeard = [] { return false; }});
    clocks.gameObject_start();
    // A paused clock keeps the end that it had, which never comes while it is paused.
    clocks.setClock("rest", 1s);
    clocks.pauseClock("rest");
    EXPECT_EQ(timers.nextDue(), otherwiseDue);

    clocks.setClock("grow", 60s);
    const Milliseconds grown = game.engine().time() + 60s;
    // Nobody hears ticks, so the next wake is the clock's end, give or take one tick, instead of
    // 100 ms from now.
    EXPECT_THAT(timers.nextDue(),
                testing::Optional(testing::AllOf(testing::Ge(grown - 100ms), testing::Le(grown + 100ms))));
    // The resumed clock has its full second left, so its end now comes before the one a minute
    // away.
    clocks.resumeClock("rest");
    EXPECT_THAT(timers.nextDue(), testing::Optional(testing::Le(game.engine().time() + 1100ms)));
}

TEST_F(ClocksTest, ClocksThatAreNotAnnouncedByNameAreHeardThroughTheirSignalAlone) {
    ZMRealWorldClocks clocks(services,
                             {.notificationsPrefix = {"P"}, .announceByName = false, .tickDelay = 100ms});
    std::vector<std::string> signalled;
    const Subscription listening =
        clocks.onClock.connect([&](const ClockAnnouncement& clock) { signalled.push_back(clock.key); });
    clocks.gameObject_start();
    clocks.setClock("grow", 1s);
    game.wait(150ms);
    // Once when it is set and once at the tick at 100 ms.
    EXPECT_THAT(signalled, ElementsAre("grow", "grow"));
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(ClocksTest, AlarmsRingInOrderOnceAndStayUntilTheyAreCleaned) {
    ZMRealWorldAlarms alarms(services, {});
    alarms.gameObject_start();
    alarms.newAlarm({"P", "late"}, 2s);
    alarms.newAlarm({"P", "first"}, 1s);
    alarms.newAlarm({"P", "second"}, 1s);
    alarms.newAlarm({"P", "cancelled"}, 0.5s);
    alarms.cancelAllAlarmsOf({"P", "cancelled"});
    game.wait(1.5s);
    // Alarms for the same moment ring in the order in which they were made.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("first", "second"));

    alarms.cleanAlarmsOf({"P", "first"});
    // The alarms have to come back after the stop, including the one that already rang.
    alarms.gameObject_stop();
    alarms.gameObject_start();
    // The first was cleaned and the late one is not due yet, so asking again rings just the
    // second.
    for (const char* name : {"first", "second", "late"})
        alarms.notifyPastAlarmsOf({"P", name});
    game.wait(1s);
    // The late alarm follows by itself once its two seconds are over.
    EXPECT_THAT(heard, ElementsAre("second", "late"));
}

TEST_F(ClocksTest, AnAlarmThatWasSleptThroughRingsAtTheNextChangeAndDelaysNoOther) {
    ZMRealWorldAlarms alarms(services, {});
    alarms.gameObject_start();
    alarms.newAlarm({"P", "missed"}, 100s);
    // Passes the missed alarm's time with no frame run, as when a device sleeps.
    moveClock(1h);
    alarms.newAlarm({"P", "next"}, 1s);
    game.frames(2);
    // The new alarm is set from the moved clock, so it still has a second to go when the missed
    // one rings.
    EXPECT_THAT(heard, ElementsAre("missed"));
    game.wait(1.1s);
    EXPECT_THAT(heard, ElementsAre("missed", "next"));
}

TEST(Alarms, ADamagedScheduleIsKeptToldAndOnlyItsSoundAlarmsRing) {
    const struct {
        const char* name;
        const char* saved;
        std::vector<std::string> rings;
    } cases[] = {
        {"one alarm where a list belongs", R"({"notification": ["P", "sound"], "time": 1700000001})", {}},
        {"no alarms in the list", R"(["not", "alarms"])", {}},
        {"a time that no calendar holds",
         R"([{"notification": ["P", "sound"], "time": 1700000001}, {"notification": ["P", "far"], "time": -1e30}])",
         {"sound"}},
        {"a signal that is no name",
         R"([{"notification": "P", "time": 1700000001}, {"notification": {"P": 1}, "time": 1700000001}])",
         {"P"}},
    };
    for (const auto& [name, saved, rings] : cases) {
        SCOPED_TRACE(name);
        // New folders for each case, so that troubles and saved alarms do not carry over.
        test::TestFolders folders;
        test::TestStorage game{folders, {.now = ClocksTest::kStart}};
        const StorageServices& services = game.services();
        services.tableToDisk.write(*parseJson(saved), "zmrealworldalarms.json");
        std::vector<std::string> heard;
        const Subscription listener = services.notifications.registerListener(
            "P", [&](const Notification& sent) { heard.push_back(sent.path.names().back()); });

        ZMRealWorldAlarms alarms(services, {});
        alarms.gameObject_start();
        game.wait(2s);
        EXPECT_THAT(heard, ElementsAreArray(rings));
        const auto& troubles = services.databases.troubles();
        // One trouble is told for the file, also in the case where no entry could be used.
        ASSERT_EQ(troubles.size(), 1U);
        EXPECT_EQ(troubles[0].kind, SaveTrouble::Kind::SetAside);
        alarms.gameObject_stop();
        // Saving again writes the sound alarms alone. They are still there after ringing, because
        // nothing cleaned them.
        EXPECT_EQ(services.tableToDisk.read("zmrealworldalarms.json").size(), rings.size());
    }
}

TEST_F(ClocksTest, TheTimeManagerTellsAbsencesAndEachTimeTravelOnce) {
    for (const bool acceptsNewClock : {true, false}) {
        // Forgets the time saved by the first round, which left the clock 3450 seconds behind its
        // start and would look like another time travel.
        services.tableToDisk.write(Json::object(), "ZMTimeManager.json");
        ZMTimeManager::Params params{
            .onTimePassed = [&](Seconds away) { heard.push_back(std::to_string(std::lround(away.count()))); },
            .onTimeTravel = [&] { heard.emplace_back("travel"); }};
        if (!acceptsNewClock)
            params.fixTimeAfterTimeTravel = [](WallTime future) { return future; };
        ZMTimeManager manager(services, params);
        manager.gameObject_start();
        game.frames(2);
        for (const Seconds away : {90s, -3600s, 60s}) {
            game.engine().suspend();
            moveClock(away);
            game.engine().resume();
        }
        // After the jump of -3600, going on by 60 leaves the clock 3540 seconds short of the kept
        // time. Without the new clock that is neither an absence nor a second travel.
        EXPECT_EQ(std::exchange(heard, {}), (acceptsNewClock ? std::vector<std::string>{"90", "travel", "60"}
                                                             : std::vector<std::string>{"90", "travel"}));
    }
}

TEST_F(ClocksTest, TheTimeManagerNeitherKeepsNorComparesAClockThatReadsNoCalendarTime) {
    const test::TestFolders elsewhere;
    const auto run = [&](WallTime now) {
        test::TestStorage device(elsewhere, {.now = now});
        ZMTimeManager manager(
            device.services(),
            {.onTimePassed = [&](Seconds away) { heard.push_back(std::to_string(away.count())); },
             .onTimeTravel = [&] { heard.emplace_back("travel"); }});
        // Compares before saving, as the other order would measure the time against itself.
        manager.calculateOfflineTime();
        manager.saveCurrentTime();
    };
    // Leaves a sound saved time for the later runs to be compared with.
    run(kStart);
    for (const double absurd : test::kAbsurdClocks) {
        SCOPED_TRACE(absurd);
        run(WallTime(Seconds(absurd)));
        EXPECT_THAT(std::exchange(heard, {}), testing::IsEmpty());
    }
    run(kStart + 60s);
    // Still measured from the first run, so none of the absurd readings replaced the saved time.
    EXPECT_THAT(heard, ElementsAre(std::to_string(60.0)));
}

} // namespace
} // namespace mw::zm
