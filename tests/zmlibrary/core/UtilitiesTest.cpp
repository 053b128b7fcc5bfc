/*
 * Checks small helpers for text, numbers, caches, layout, touches, files, connectivity and timing.
 * The plain functions are called directly, and the rest use a fixture with a test game and a
 * string log to which callbacks add one character each. Comparing that string at the end checks
 * the order of calls as well as their number, and also shows when a callback did not run.
 */
#include "engine/net/Http.h"
#include "engine/scene/Shapes.h"
#include "support/base/AbsurdClocks.h"
#include "support/core/TestCore.h"
#include "support/engine/FullDisk.h"
#include "support/engine/LoopbackServer.h"
#include "zmlibrary/core/ZMEntity.h"
#include "zmlibrary/core/ZMReactionTimer.h"
#include "zmlibrary/core/platform/ZMInternet.h"
#include "zmlibrary/core/util/FileUtil.h"
#include "zmlibrary/core/util/Layout.h"
#include "zmlibrary/core/util/SafeCall.h"
#include "zmlibrary/core/util/TouchHandOff.h"
#include "zmlibrary/core/util/ZMCache.h"
#include "zmlibrary/core/util/ZMObjectListeners.h"
#include "zmlibrary/core/util/ZMString.h"
#include "zmlibrary/core/util/ZMUtil.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Texts, SplitAndResolveAsModulePathsDo) {
    // An empty part between separators is kept, while those at either end are dropped.
    EXPECT_THAT(ZMString::split("a, , b", ", "), ElementsAre("a", "", "b"));
    EXPECT_THAT(ZMString::split(",a,", ","), ElementsAre("a"));
    EXPECT_THAT(ZMString::split("", ","), IsEmpty());
    EXPECT_EQ(relativePath("AvatarFactory", "Avatar.Avatar"), "Avatar.AvatarFactory");
    // The last name of the module is dropped first, then one more for each "..", so Vase and
    // Garden go and Screens stays. Climbing above the top, as in the next case, simply stops
    // there.
    EXPECT_EQ(relativePath("../Util", "Screens.Garden.Vase"), "Screens.Util");
    EXPECT_EQ(relativePath("../../Util", "main"), "Util");
}

TEST(ZMUtil, NumbersAndTimes) {
    EXPECT_EQ(minElement(std::vector{30000.0, 20000.0}), 20000);
    // An empty list gives 10000 instead of failing.
    EXPECT_EQ(minElement({}), 10000);
    // The seed takes the clock's digits from the end, without the point and cut to eight:
    // 1234567890.5 gives 50987654. The fast changing digits thus come first, and close starting
    // times give very different seeds.
    EXPECT_EQ(seedFromClock(WallTime(1'234'567'890.5s)), 50'987'654U);
    for (const double absurd : test::kAbsurdClocks)
        EXPECT_EQ(seedFromClock(WallTime(Seconds(absurd))), 0U) << absurd;
    // The offset is subtracted: 01:30:07.5 at +01:30 is 7.5 seconds past midnight, one day after
    // the epoch.
    EXPECT_EQ(*makeTimeStamp("1970-01-02T01:30:07.5+01:30"), WallTime(24h + 7.5s));
    // A date alone, a time without a zone and text after the zone are each refused.
    for (const char* text : {"", "1970-01-02", "1970-01-02T01:30:07", "1970-01-02T01:30:07Zx"})
        EXPECT_FALSE(makeTimeStamp(text)) << text;
}

TEST(ZMCache, RefusesWhenFullAndGivesBackTheOldest) {
    ZMCaches<int> caches;
    caches.addCacheForId("two", 2);
    std::vector<bool> accepted;
    for (const int object : {1, 2, 3, 1})
        accepted.push_back(caches.addObjectToCacheId("two", object));
    // The cache is full at two, so 3 is refused, but 1 is accepted again because it is already
    // held.
    EXPECT_THAT(accepted, ElementsAre(true, true, false, true));
    EXPECT_EQ(caches.getObjectFromCacheId("two"), 1);
    caches.cleanupAllCaches();
    EXPECT_FALSE(caches.getObjectFromCacheId("two"));
}

struct UtilitiesTest : testing::Test {
    test::TestFolders folders;
    test::TestCore game{folders};
    Engine& engine = game.engine();
    std::string log;

    // Gives a callback that adds its mark to the log. It holds a pointer to the fixture, so it
    // must not outlive the test.
    auto note(char mark) {
        return [this, mark] { log += mark; };
    }
};

TEST_F(UtilitiesTest, ObjectsAreSpreadWithEqualGaps) {
    std::vector<std::shared_ptr<Rect>> row;
    for (int i = 0; i < 3; ++i)
        row.push_back(engine.stage().add<Rect>(Size{20, 10}));
    // The three widths leave 100 - 60 = 40 units, shared by two inner gaps and two outer ones at
    // 10 each. The first centre is therefore -50 + 10 + 10 = -30.
    distributeAlongAxis(row, {.segmentSize = 100});
    // The heights leave 60 units for two inner gaps and the right one, 20 each. The centres run
    // from -45 + 5 = -40 to 20, and the x positions from the first call stay as they were.
    distributeAlongAxis(
        row, {.coordinate = Axis::Y, .segmentSize = 90, .leftSpaceSizeFactor = 0, .rightSpaceSizeFactor = 1});
    EXPECT_EQ(row[0]->position(), (Vec2{-30, -40}));
    EXPECT_EQ(row[2]->position(), (Vec2{30, 20}));
    // A single object without outer space leaves no gap to divide by, and it must still land in
    // the middle.
    EXPECT_THAT(distributedCenters(std::vector{20.0},
                                   {.segmentSize = 100, .leftSpaceSizeFactor = 0, .rightSpaceSizeFactor = 0}),
                ElementsAre(0));
}

TEST_F(UtilitiesTest, ATouchThatStraysEightUnitsGoesToTheScrollArea) {
    const auto recorder = [this](char who) {
        return [this, who](const TouchEvent& touch) {
            // The letters follow the order of the phases, so the phase's number picks its letter.
            log += {who, "BMEC"[static_cast<int>(touch.phase)], ' '};
            return true;
        };
    };
    const auto area = engine.stage().add<Rect>(Bounds{0, 0, 200, 200});
    const auto cell = engine.stage().add<Rect>(Bounds{0, 0, 100, 100});
    const auto scrolling = area->onTouch(recorder('a'));
    const auto pressing = cell->onTouch(newTouchEventListenerForScrollListObjects(*area, recorder('c')));
    game.down({50, 50});
    // Each axis is measured alone: 7.9 units both ways is over 11 along the diagonal, yet the
    // touch stays with the cell.
    game.move({57.9, 42.1});
    // Exactly 8 units on one axis is enough. The cell's own listener gets a cancel, and the area
    // gets the move.
    game.move({50, 42});
    game.up({50, 20});
    EXPECT_EQ(log, "cB cM cC aM cE ");

    EXPECT_TRUE(isListenerOnObject<TouchEvent>(*cell, pressing));
    EXPECT_FALSE(isListenerOnObject<TouchEvent>(*cell, scrolling));
    EXPECT_FALSE(hasListenerForEvent<TapEvent>(*cell));
    EXPECT_EQ(getListenersForEvent<TouchEvent>(*cell).size(), 1U);
}

TEST_F(UtilitiesTest, AProtectedFailureIsOneEventAndAnAlertOnlyInADebugBuild) {
    for (const bool debug : {false, true}) {
        test::TestCore build(folders, {}, {.debug = debug});
        EventBus& events = build.engine().events();
        const auto listener =
            events.listen<UnhandledErrorEvent>([](const auto& error) { EXPECT_TRUE(error.safeCall); });
        EXPECT_EQ(safeCall(events, std::plus(), 1, 2), 3);
        // The failure returns nothing to the caller, who can tell it from a result, and it is
        // reported once with the safeCall flag set.
        EXPECT_FALSE(safeCall(events, []() -> int { throw Error("spilt"); }));
        EXPECT_THAT(std::exchange(build.errors, {}), ElementsAre("spilt"));
        build.wait(500ms);
        EXPECT_EQ(build.findText("Recoverable error").has_value(), debug);
    }
}

TEST_F(UtilitiesTest, ACopyThatFailsDoesNotCountAsExistingNextTime) {
    using enum FileCopy::Outcome;
    const auto copy = [&] {
        return copyFile(engine.files(), engine.console(), {.source = "a", .target = "b"});
    };
    EXPECT_EQ(copy(), SourceMissing);
    folders.resources.write("a", "contents");
    {
        // The limit ends with this scope, so the next copy can succeed. That it gives Copied, not
        // TargetExists, shows that the failed attempt left no target behind.
        const test::FullDisk full(3);
        EXPECT_EQ(copy(), Failed);
    }
    EXPECT_TRUE(game.printed("write error!"));
    EXPECT_EQ(copy(), Copied);
    EXPECT_EQ(copy(), TargetExists);
}

TEST_F(UtilitiesTest, WorkWaitsForTheConnectivityProbeAndRunsNewestFirst) {
    const test::LoopbackServer server;
    for (const std::string& url : {server.url("/"), test::LoopbackServer::deadUrl()}) {
        ZMInternet internet(game.services(), url, {});
        // While the probe is pending the answer is unknown, so nothing is returned and the pair of
        // callbacks is queued.
        EXPECT_EQ(internet.executeIfInternet(note('A'), note('a')), std::nullopt);
        internet.executeIfInternet(note('B'), note('b'));
        test::finishRequests(engine.http());
        // The result is known by now, so this callback runs straight away, after the queued B and
        // A. The dead address takes the second callback of each pair, in the same order.
        internet.executeIfInternet(note('C'), note('c'));
    }
    EXPECT_EQ(log, "BACbac");
}

TEST_F(UtilitiesTest, TheReactionTimeLeavesPausesOutAndTimesOut) {
    ZMReactionTimer timer(game.services(), {.timegoal = 1s, .timeout = 2s});
    const auto listener = engine.events().listen<ReactionTimerEvent>(
        [&](const auto& event) { log += "SGE"[static_cast<int>(event.phase)]; });
    timer.start();
    game.wait(500ms);
    timer.pause();
    // Stopping has no effect during a pause. Otherwise the end would be logged before the goal.
    timer.stop();
    game.wait(2s);
    timer.resume();
    game.wait(750ms);
    timer.stop();
    // The timer ran for 500 + 750 = 1250 ms, and the reaction counts from the goal at 1000 ms.
    EXPECT_NEAR(timer.reactionTime().count(), 250, 40);

    timer.start();
    game.wait(10s);
    // Nothing stops this run, so it ends by itself and reads the timeout.
    EXPECT_NEAR(timer.reactionTime().count(), 2000, 40);
    EXPECT_EQ(log, "SGESGE");
}

TEST_F(UtilitiesTest, AnEntityRestartsButStaysFinishedAfterGameOver) {
    ZMEntity entity(game.services(), {"pause", "resume", "restart", "over", "exit"},
                    {note('i'), note('p'), note('r'), note('f')});
    entity.init();
    // The mark must not appear in the log: the pause arrives before the 100 ms are over, and the
    // restart then discards the timer.
    entity.startTimer(100ms, note('!'));
    for (const char* signal : {"pause", "pause", "restart", "resume", "over", "restart"}) {
        game.services().notifications.notify(signal);
        game.wait(200ms);
    }
    entity.init();
    // Both pauses are noted. The restart finishes the entity and starts it again, "fi", and resume
    // and over add "rf". After that neither the restart signal nor a direct init() revives it.
    EXPECT_EQ(log, "ippfirf");
}

} // namespace
} // namespace mw::zm
