/*
 * Checks how a credit refills with time, using a wall clock that the tests move by hand. The
 * manager keeps the time of its last update in the settings, and a check turns the time passed
 * since then into whole intervals and adds trials to the credit. Several tests open a second game
 * on the same folders, so the stored time must survive a restart. Calls go in the order init,
 * check, then the queries. Unless init is told otherwise, one trial comes every 10 seconds, up to
 * 50.
 */
#include "zmlibrary/old/timing/ZMTrialsManagerv1.h"

#include "base/Json.h"
#include "engine/time/WallClock.h"
#include "support/base/AbsurdClocks.h"
#include "support/storage/TestStorage.h"
#include "zmlibrary/core/ZMNotification.h"
#include "zmlibrary/storage/ZMCredits.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ThrowsMessage;

constexpr WallTime kStart{1'000'000s};

class ZMTrialsManagerv1Test : public testing::Test {
protected:
    [[nodiscard]] int trials() const { return game.services().credits.wholeCredits("trials"); }
    [[nodiscard]] double lastUpdateTime() const {
        // Dereferenced without a test, so init must have stored the time before this is called.
        return *numberAt(game.services().settings.read(ZMTrialsManagerv1::kSettingsKey), "lastUpdateTime");
    }
    void later(Seconds time) { game.engine().wallClock().advance(time); }

    test::TestFolders folders;
    test::TestStorage game{folders, {.now = kStart}};
    ZMTrialsManagerv1 allowance{game.services()};
};

TEST_F(ZMTrialsManagerv1Test, GrantsEveryWholeIntervalUpToTheCapAndDropsTheRest) {
    struct Case {
        int count;
        Seconds elapsed;
        int expected;
    };
    allowance.init({.trialsCredit = "trials"});
    // 35 s hold three whole intervals, so 10 becomes 13; 100 s would add ten to 49 but stop at 50;
    // 9 s add nothing.
    for (const auto& [count, elapsed, expected] :
         {Case{10, 35s, 13}, Case{49, 100s, 50}, Case{50, 25s, 50}, Case{0, 9s, 0}}) {
        game.services().credits.setCredits("trials", count);
        const double before = lastUpdateTime();
        later(elapsed);
        allowance.check();
        EXPECT_EQ(trials(), expected) << count << " after " << elapsed.count();
        // A check that finds a whole interval moves the stored time to now, even at the cap, so
        // the 5 s left over from 35 s are lost. A shorter wait leaves the stored time alone and
        // goes on counting.
        EXPECT_EQ(lastUpdateTime(), elapsed >= 10s ? before + elapsed.count() : before);
    }
    later(4s);
    // 9 s and 4 s make 13 s since the stored time, and 10 - 13 = -3: the value goes below zero
    // when an update is due but not yet checked.
    EXPECT_EQ(allowance.timeToUpdate(), -3s) << "the 9 seconds of the last case were kept";
    allowance.check();
    later(4s);
    // The check moved the stored time to now, so 4 s later 6 s of the interval are left.
    EXPECT_EQ(allowance.timeToUpdate(), 6s);
}

TEST_F(ZMTrialsManagerv1Test, TheFirstInitStartsTheClockAndTimePassesWhileTheAppIsClosed) {
    game.services().credits.setCredits("trials", 7);
    allowance.init({.trialsCredit = "trials", .trialsForUpdate = 2, .updateTime = 1min});
    EXPECT_EQ(lastUpdateTime(), kStart.time_since_epoch().count());
    EXPECT_EQ(trials(), 7);
    // Ends the first run before the same folders are opened again.
    game.engine().exit();

    test::TestStorage reopened(folders, {.now = kStart + 5min + 30s});
    ZMTrialsManagerv1 again(reopened.services());
    again.init({.trialsCredit = "trials", .trialsForUpdate = 2, .updateTime = 1min});
    again.check();
    // 5 min 30 s hold five whole minutes at 2 trials each: 7 + 10 = 17. The half minute is
    // dropped, so a full minute remains.
    EXPECT_EQ(reopened.services().credits.getCredits("trials"), 17);
    EXPECT_EQ(again.timeToUpdate(), 1min);
}

TEST_F(ZMTrialsManagerv1Test, CountsTheTimeToAFullCountOneTrialAnInterval) {
    allowance.init({.trialsCredit = "trials", .trialsForUpdate = 2});
    game.services().credits.setCredits("trials", 40);
    // Ten trials are missing and each counts as one 10 s interval, so trialsForUpdate = 2 does not
    // shorten the result to 50 s.
    EXPECT_EQ(allowance.timeToFullTrials(), 100s);
    std::vector<double> heard;
    const auto listener = game.services().notifications.registerListener(
        ZMCredits::changes("trials"), [&](const CreditChange& change) { heard.push_back(change.newValue); });
    allowance.update(0);
    EXPECT_THAT(heard, testing::ElementsAre(40)) << "an update of nothing is still announced";
    game.services().credits.setCredits("trials", 50);
    EXPECT_TRUE(allowance.isMaxed());
    EXPECT_EQ(allowance.timeToFullTrials(), 0s);
    // At the cap an update adds nothing.
    allowance.update();
    EXPECT_EQ(trials(), 50);
}

TEST_F(ZMTrialsManagerv1Test, AClockSetBackHoldsRefillsBackUntilItPassesTheStoredTime) {
    allowance.init({.trialsCredit = "trials"});
    // The stored time now lies 30 s ahead, so 10 - (-30) = 40 s remain. After 40 s the clock
    // stands 10 s past it, which earns one trial.
    later(-30s);
    allowance.check();
    EXPECT_EQ(trials(), 0);
    EXPECT_EQ(allowance.timeToUpdate(), 40s);
    later(40s);
    allowance.check();
    EXPECT_EQ(trials(), 1);
}

TEST_F(ZMTrialsManagerv1Test, NoTimePassesWhileTheClockReadsNoCalendarTime) {
    allowance.init({.trialsCredit = "trials"});
    game.engine().exit();
    for (const double absurd : test::kAbsurdClocks) {
        SCOPED_TRACE(absurd);
        test::TestStorage wrong(folders, {.now = WallTime(Seconds(absurd))});
        ZMTrialsManagerv1 held(wrong.services());
        held.init({.trialsCredit = "trials"});
        held.check();
        // The full interval remains, as no time counts as passed under such a clock.
        EXPECT_EQ(held.timeToUpdate(), 10s);
        wrong.engine().exit();
    }
    test::TestStorage right(folders, {.now = kStart + 35s});
    ZMTrialsManagerv1 again(right.services());
    again.init({.trialsCredit = "trials"});
    again.check();
    // 35 s after the first init give three trials. This holds only if the runs above neither
    // granted a trial nor overwrote the stored time.
    EXPECT_EQ(right.services().credits.getCredits("trials"), 3);

    // An age far beyond the range of an integer must still end at the cap.
    right.services().settings.write(ZMTrialsManagerv1::kSettingsKey, Json{{"lastUpdateTime", -1e300}});
    again.check();
    EXPECT_EQ(right.services().credits.getCredits("trials"), 50) << "ages ago, and no more than the cap";
}

TEST_F(ZMTrialsManagerv1Test, NeedsACreditAndAnInitFirst) {
    // The fixture builds the manager without init, so this is the first call it gets.
    EXPECT_THAT([&] { allowance.check(); },
                ThrowsMessage<Error>(testing::HasSubstr("init must come before")));
    EXPECT_THAT([&] { allowance.init({}); }, ThrowsMessage<Error>(testing::HasSubstr("names no credit")));
    EXPECT_THAT([&] { allowance.init({.trialsCredit = "trials", .updateTime = 0s}); },
                ThrowsMessage<Error>(testing::HasSubstr("updateTime")));
}

} // namespace
} // namespace mw::zm
