/*
 * Plays one flower vase through planting, cares, rewards, changes of the clock and lost writes. A
 * Session builds the storage, energy and vase services over a set of folders, and building a new
 * one over the same folders stands for a kill and a restart. Its writes go through MortalTables,
 * which a test can tell to stop at a chosen point. Time moves either by waiting, which runs the
 * engine, or by advancing the wall clock and then waiting briefly. Most sums count from the
 * watering: with the default tuning the first reward is due after 10 s and later ones 600 s apart,
 * unless a care brings them closer.
 */
#include "base/Json.h"
#include "engine/Engine.h"
#include "engine/time/WallClock.h"
#include "game/Managers/FlowerVaseManager/FlowerVaseManager.h"
#include "game/Managers/Reward/CreditsManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "support/storage/TestStorage.h"
#include "zmlibrary/core/EventHits.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace mw::game {
namespace {

using enum DisplayState;
using testing::ElementsAre;

constexpr WallTime kEpoch{1'800'000'000s};
constexpr const char* kClocksFile = "flowerVase1Clocks.json";
// This and kCap repeat energyReward and maxPlantRewards from the constants that reset() writes, so
// they have to change together.
constexpr int kReward = 2;
constexpr int kCap = 20;
/// The vase's clocks tick ten times a second.
constexpr Milliseconds kTick = 100ms;

/// Passes a number of writes on and drops the rest, which leaves the disk as a kill at that point would.
class MortalTables final : public zm::TableBackend {
public:
    MortalTables(TableBackend& real, Diagnostics& diagnostics)
        : TableBackend("MortalTables", diagnostics), real_(real) {}

    // Falls by one at every attempt, dropped ones included, so a value below zero means that a
    // write was lost. From 1, the first write passes and leaves 0, the second is dropped and
    // leaves -1.
    int writesLeft = std::numeric_limits<int>::max();
    // Counts attempts, whether they were passed on or dropped.
    int writes = 0;

    bool setAside(const zm::DocumentName& document) override { return real_.setAside(document); }

private:
    Json load(const zm::DocumentName& document, zm::Shape shape, zm::Found& found) override {
        return real_.read(document, shape, found);
    }
    // A dropped write returns false, so the caller learns that it failed, while reads go on giving
    // what the disk last held.
    bool store(const Json& table, const zm::DocumentName& document) override {
        ++writes;
        return writesLeft-- > 0 && real_.write(table, document.filename);
    }

    TableBackend& real_;
};

/// One run of the game, as far as the vase goes.
struct Session {
    Session(const test::TestFolders& folders, WallTime now) : device(folders, {.now = now}) {}

    test::TestStorage device;
    const zm::StorageServices& real = device.services();
    // Settings and credits are built again over these tables and take the place of the device's
    // own in `services`, so one count of writes covers them and the vase's clocks alike.
    MortalTables tables{real.tableToDisk, real.engine.diagnostics()};
    zm::ZMSettingsFile settings{tables, real.engine.events(), Json::object()};
    zm::ZMCredits credits{tables, real.engine.events(), real.notifications};
    zm::StorageServices services{real,     real.databases, tables,    real.tableToFile,
                                 settings, credits,        real.tags, real.i18n};
    EnergyManager energy{services};

    std::vector<DisplayState> shown;
    std::vector<bool> capped;
    VaseEvents events;
    // Both listeners have to be connected before `vases` is built, because its constructor already
    // pays for the time away and that reward must land in `capped`.
    Subscription updates = events.onUpdate.connect([this](const VaseUpdate& update) {
        if (update.state)
            shown.push_back(*update.state);
    });
    Subscription rewards = events.onReward.connect(
        [this](const VaseReward& reward) { capped.push_back(reward.energyAboveMax); });
    // Comes last so that it is built after the services, energy and events it is given, and
    // destroyed before them.
    FlowerVaseManager vases{services, energy, events};
};

class FlowerVaseTest : public testing::Test {
protected:
    FlowerVaseTest() { reset(); }

    // Starts from empty folders with the given tuning for the marigold. Constants.json must be
    // written before the session is built on it.
    void reset(std::string_view tuning = R"({"secondsToProduce": 600, "energyReward": 2})") {
        // The old session goes first, since replacing the folders destroys the ones it was built
        // on.
        run.reset();
        folders.emplace().resources.write(
            "DefaultTagsData/Constants.json",
            R"({"energyConfig": {"maxPlantRewards": 20, "finishedEnergyCountsToOfferNotifications": {}},
                "plantConfig": {"flowerMarigold": )" +
                std::string(tuning) + "}}");
        run.emplace(*folders, kEpoch);
    }
    // Nothing is suspended or saved on purpose here, so the new session has what earlier writes
    // left. A negative time returns with the clock set back.
    void killAndReturnAfter(Seconds away) {
        // Read before emplace, which destroys the old session and its clock.
        const WallTime then = run->real.engine.wallClock().now() + away;
        run.emplace(*folders, then);
    }
    /// Moves the wall clock, and lets a tick notice.
    void skip(Seconds time) {
        // The last 200 ms are waited for instead of jumped, which is room for two ticks of the
        // vase; the wall clock still moves by the whole time.
        run->real.engine.wallClock().advance(time - 200ms);
        run->device.wait(200ms);
    }
    // Holds a care as a player would, one frame longer than asked so that the hold does not fall
    // short. A hold may be too brief to complete the care, whereas receiveCare() gives it whole.
    void give(Care care, Milliseconds time) {
        vase().startCare(care);
        run->device.wait(time + kFrameTime);
        vase().stopCare(care);
    }
    // Leaves the vase growing, with 10 s to its first reward.
    void sprout() {
        vase().plantFlower(kFlowerMarigold);
        vase().receiveCare(Care::Water);
    }

    FlowerVase& vase() { return *run->vases.getFlowerVase(1); }
    int energy() { return run->energy.getCurrentCredits(); }
    double secondsLeft() { return run->vases.timeToNextReward().value().count(); }
    std::vector<DisplayState> takeShown() { return std::exchange(run->shown, {}); }

    // Declared before `run`, so that the session is destroyed while its folders still exist.
    std::optional<test::TestFolders> folders;
    std::optional<Session> run;
};

TEST_F(FlowerVaseTest, ASeedWaitsForTwoSecondsOfWaterAndBloomsTenSecondsLater) {
    std::vector<zm::EventHit> hits;
    const auto listening = run->real.eventHits.connect([&](const zm::EventHit& hit) { hits.push_back(hit); });
    // Drops anything that connecting itself may have delivered, so the list holds only what the
    // steps below cause.
    hits.clear();
    // Water before there is a seed, a second planting and petting a seed all change nothing: after
    // a day the one state shown is Planted, and no countdown runs.
    vase().startCare(Care::Water);
    vase().plantFlower(kFlowerMarigold);
    vase().plantFlower(kFlowerMarigold);
    vase().startCare(Care::Fondle);
    skip(24h);
    EXPECT_THAT(takeShown(), ElementsAre(Planted));
    EXPECT_FALSE(run->vases.timeToNextReward());

    // 1.9 s is short of the 2 s needed, so the seed shows as Planted again, but the time is kept:
    // the next 0.1 s completes the watering.
    give(Care::Water, 1900ms);
    EXPECT_THAT(takeShown(), ElementsAre(Watering0, Planted));
    give(Care::Water, 100ms);
    EXPECT_THAT(takeShown(), ElementsAre(Watering0, Sprouting, Growing, Growing));
    EXPECT_EQ(secondsLeft(), 10);
    EXPECT_THAT(hits, ElementsAre(zm::EventHit{"Garden", "Watered Plant", "Plant FlowerMarigold"}));
    // Read from the device's own tables, beneath MortalTables, to see what truly reached the disk.
    EXPECT_EQ(run->real.tableToDisk.read("ZMSettingsFile.json")["kFlowerVase1Save"],
              R"({"flowerName": "FlowerMarigold", "currentState": "kStateGrowing", "CareLockWater": true,
                  "CareLockFondle": true})"_json);

    // 9.8 s of ticks stay just short of the reward at 10 s, whose payment does write. The 400 ms
    // waited further down then cross it.
    const int writes = run->tables.writes;
    run->device.wait(9800ms);
    EXPECT_EQ(run->tables.writes, writes) << "a tick must not write";
    // Shown grown before the energy that it brings, whose change is logged as no state.
    std::vector<std::optional<DisplayState>> heard;
    const Subscription paid = run->energy.onCreditChanged.connect([&] { heard.emplace_back(); });
    const Subscription grown = run->events.onUpdate.connect([&](const VaseUpdate& update) {
        if (update.state)
            heard.emplace_back(update.state);
    });
    run->device.wait(400ms);
    EXPECT_THAT(heard, ElementsAre(SproutingAdult, Producing, std::nullopt));
    EXPECT_THAT(takeShown(), ElementsAre(SproutingAdult, Producing));
    EXPECT_EQ(energy(), kReward);
    EXPECT_EQ(run->energy.getCurrentCredits(true), 0);
    EXPECT_EQ(secondsLeft(), 600);
}

TEST_F(FlowerVaseTest, TimeAwayIsPaidInOneGrantAndItsRestCarriedOver) {
    sprout();
    // Rewards fall at 10, 610 and 1210 s, hence three. The next is due at 1810 s, which leaves
    // 1810 - 1510 = 300 s.
    killAndReturnAfter(1510s);
    EXPECT_EQ(energy(), 3 * kReward);
    EXPECT_EQ(secondsLeft(), 300);
    EXPECT_EQ(vase().getCurrentFlowerState(), Dry2);

    // Now 2560 s after the watering: 1810 and 2410 s were passed, and 150 s of the 600 s cycle are
    // done, hence 0.25. `capped` is new with the session, so its one entry shows that both rewards
    // came as a single grant.
    killAndReturnAfter(1050s);
    EXPECT_EQ(energy(), 5 * kReward);
    EXPECT_NEAR(vase().getProgress(), 0.25, 1e-6);
    EXPECT_THAT(run->capped, ElementsAre(false));

    // Five hundred years of cycles must end at the cap, again in one grant, and leave an ordinary
    // countdown.
    killAndReturnAfter(24h * 365 * 500);
    EXPECT_EQ(energy(), kCap);
    EXPECT_THAT(run->capped, ElementsAre(true));
    EXPECT_LE(secondsLeft(), 600);
}

// After 110 s the first reward is paid and 610 - 110 = 500 s remain. Setting the clock back by an
// hour makes that 4100 s; once it is right again and 60 s on, 440 s remain, as if it had never
// moved. Going back by 0 s is the plain case to compare with.
TEST_F(FlowerVaseTest, ADetourOfTheClockPaysNoMoreThanTheTimeThatTrulyPassed) {
    for (const Seconds back : {Seconds(0s), Seconds(20min), Seconds(1h), Seconds(24h)}) {
        for (const bool restarted : {false, true}) {
            SCOPED_TRACE(fmt::format("{} s back, {}", back.count(), restarted ? "at a start" : "in a run"));
            reset();
            sprout();
            skip(10s + 100s);
            // Emptied, so that any payment made by the detour shows as more than zero.
            run->energy.incrementCredits(-energy(), {.overrideMax = true});
            const WallTime right = run->real.engine.wallClock().now();

            if (restarted) {
                run.emplace(*folders, right - back);
            } else {
                run->real.engine.wallClock().advance(-back);
                run->device.wait(200ms);
            }
            EXPECT_NEAR(secondsLeft(), (500s + back).count(), 1) << "the wait grows by the time gone back";
            EXPECT_EQ(energy(), 0);

            if (restarted)
                run.emplace(*folders, right + 60s);
            else
                skip(back + 60s);
            EXPECT_EQ(energy(), 0);
            EXPECT_NEAR(secondsLeft(), 440, 1);
            skip(440s);
            EXPECT_EQ(energy(), kReward);
        }
    }
}

// Unlike a short detour, here the countdowns themselves are set a year ahead, so putting the clock
// right leaves them a year too far off. They are kept as they are and neither paid nor shortened.
TEST_F(FlowerVaseTest, CountdownsSetWhileTheClockRanAheadWaitTheLongerOnceItIsPutRight) {
    constexpr Seconds kYear = 24h * 365;
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        reset();
        sprout();
        skip(20s);
        killAndReturnAfter(kYear);
        run->energy.incrementCredits(-energy(), {.overrideMax = true});
        skip(600s);
        // Two seconds of water and three of petting are whole cares, so their next needs are also
        // counted from the wrong year.
        give(Care::Water, 2s);
        give(Care::Fondle, 3s);
        const int earned = energy();
        const double left = secondsLeft();

        if (restarted) {
            killAndReturnAfter(-kYear);
        } else {
            run->real.engine.wallClock().advance(-kYear);
            run->device.wait(200ms);
        }
        EXPECT_NEAR(secondsLeft(), left + kYear.count(), 1);
        // Progress is not held at zero. The wait is over 31,536,000 s in cycles of 600 s, which
        // puts it near -52,560.
        EXPECT_LT(vase().getProgress(), -800);
        EXPECT_EQ(energy(), earned) << "putting the clock right pays nothing";
        // Long enough for petting to be needed again, which without the year's delay would show as
        // Sad2.
        skip(1080s);
        EXPECT_EQ(energy(), earned);
        EXPECT_EQ(vase().getCurrentFlowerState(), Producing) << "the cares wait the year as well";
    }
}

// Covers times too far off either way, infinity and not-a-number. Under such a clock neither an
// hour nor a care pays anything.
TEST_F(FlowerVaseTest, AClockSetToNoCalendarTimeHoldsTheVaseUntilItIsRight) {
    for (const double absurd : {3e19, -3e19, 1e300, std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(absurd);
        reset();
        sprout();
        skip(20s);
        const int earned = energy();

        run.emplace(*folders, WallTime(Seconds(absurd)));
        skip(1h);
        vase().receiveCare(Care::Fondle);
        EXPECT_EQ(energy(), earned);

        // Back at a real time the wait is at most one cycle, so 601 s bring exactly one more
        // reward. `before` is taken after the return, so the test does not say whether the return
        // itself pays.
        run.emplace(*folders, kEpoch + 1h);
        EXPECT_LE(secondsLeft(), 600);
        const int before = energy();
        skip(601s);
        EXPECT_EQ(energy(), before + kReward);
    }
}

// A countdown set under such a clock cannot be kept like one that is a year ahead. It starts again
// with its full 10 s, and the databases report no trouble.
TEST_F(FlowerVaseTest, CountdownsSetWhileTheClockReadNoCalendarTimeAreNoDamageAndRunAgainFromNow) {
    constexpr WallTime kYear11476{3.5e11s};
    run.emplace(*folders, kYear11476);
    sprout();
    run.emplace(*folders, kEpoch);
    EXPECT_THAT(run->real.databases.troubles(), testing::IsEmpty());
    EXPECT_EQ(secondsLeft(), 10);
}

TEST_F(FlowerVaseTest, ACareCountsOnlyWhileItIsNeededAndBringsTheRewardCloser) {
    sprout();
    skip(20s);
    takeShown();
    // Water is not needed yet at 20 s, so holding it shows Watering2 but brings nothing closer:
    // 610 - 25 = 585 s remain.
    give(Care::Water, 5s);
    EXPECT_THAT(takeShown(), ElementsAre(Watering2, Producing));
    EXPECT_EQ(secondsLeft(), 585);

    skip(520s);
    run->device.wait(1s);
    EXPECT_THAT(takeShown(), ElementsAre(Sad2));
    give(Care::Fondle, 1500ms);
    EXPECT_EQ(vase().getCurrentFlowerState(), Sad2);
    give(Care::Fondle, 1500ms);
    EXPECT_EQ(vase().getCurrentFlowerState(), Producing);
    // At 546 s there were 64 s left. Petting took 3 s, in two halves that add up, and the
    // completed care takes off another 12, leaving 49.
    EXPECT_EQ(secondsLeft(), 64 - 3 - 12);

    // Both are needed again 8 seconds before a reward, which the first of them then brings on.
    skip(641s);
    EXPECT_EQ(vase().getCurrentFlowerState(), Dry2);
    EXPECT_EQ(energy(), 2 * kReward);
    // 8 s were left and the care takes off 12, so the reward is paid at once and the 4 s over
    // count towards the next cycle: 600 - 4 = 596.
    vase().receiveCare(Care::Water);
    EXPECT_EQ(energy(), 3 * kReward);
    EXPECT_EQ(secondsLeft(), 596);
    EXPECT_EQ(vase().getCurrentFlowerState(), Sad2);
}

// Lives the same life again and again, letting one more write through each time, until a life ends
// with no write dropped. The kill thus falls once on each write in turn.
TEST_F(FlowerVaseTest, AKillAtAnyWriteNeitherOverpaysNorStopsTheVase) {
    const std::function<void()> life[] = {
        [&] { vase().plantFlower(kFlowerMarigold); },
        [&] { vase().receiveCare(Care::Water); },
        [&] { skip(11s); },
        [&] { skip(1195s); },
        [&] { vase().receiveCare(Care::Water); },
        [&] { vase().receiveCare(Care::Fondle); },
    };
    for (int survived = 0, killed = true; killed; ++survived) {
        SCOPED_TRACE(survived);
        reset();
        run->tables.writesLeft = survived;
        // A negative count means that the game is already dead, so later steps are left out. The
        // step in which the write was lost still runs to its end in memory.
        for (const auto& step : life)
            if (run->tables.writesLeft >= 0)
                step();
        killed = run->tables.writesLeft < 0;
        const int earned = energy();

        killAndReturnAfter(1s);
        // The disk may lag behind memory by one reward at most, and must never be ahead of it.
        EXPECT_LE(energy(), earned);
        EXPECT_GE(energy(), earned - kReward);
        // The watering was not saved, so the pot is empty or holds a dry seed. sprout() serves
        // both, as planting twice changes nothing.
        if (vase().getState() < VaseState::Growing) {
            ASSERT_LT(survived, 3) << "the watering was saved";
            sprout();
        }
        // A vase still growing has earned nothing and has at most 10 s to go, so either sign of
        // more must go with Producing.
        EXPECT_EQ(vase().getState() == VaseState::Producing, energy() > 0 || secondsLeft() > 10);

        const int before = energy();
        // No wait is longer than 600 s, so 1200 s hold at least two rewards. Energy stays well
        // below the cap of 20, which would otherwise hide some.
        skip(1200s);
        EXPECT_THAT(energy() - before, testing::AnyOf(2 * kReward, 3 * kReward));
        EXPECT_EQ(vase().getCurrentFlowerState(), Dry2);
        give(Care::Water, 2s);
        EXPECT_EQ(vase().getCurrentFlowerState(), Sad2);
    }
}

TEST_F(FlowerVaseTest, LostCountdownsStartAfreshAndOpenTheCares) {
    sprout();
    skip(100s);
    // Written beneath MortalTables. The saved state still says that the vase produces, but its
    // countdowns are gone.
    run->real.tableToDisk.write(Json::object(), kClocksFile);
    killAndReturnAfter(1h);
    // The hour away cannot be measured without them, so it pays nothing: a whole cycle starts and
    // both cares are needed at once.
    EXPECT_EQ(energy(), kReward);
    EXPECT_EQ(secondsLeft(), 600);
    EXPECT_THAT(takeShown(), ElementsAre(Dry2, Sad2));
}

// An unknown flower, a state of the wrong type and a record that is no object all count as an
// empty pot. The clocks file still holds the overdue 10 s countdown, which must not pay the seed
// planted next.
TEST_F(FlowerVaseTest, AnUnusableRecordIsAnEmptyPotWhoseOldCountdownsPayNothing) {
    for (const Json& record : {R"({"flowerName": "Nettle", "currentState": "kStateProducing"})"_json,
                               R"({"flowerName": "FlowerMarigold", "currentState": 3})"_json, Json("pot")}) {
        reset();
        sprout();
        run->settings.write("kFlowerVase1Save", record);
        killAndReturnAfter(1h);
        EXPECT_EQ(vase().getCurrentFlowerState(), Available);
        vase().plantFlower(kFlowerMarigold);
        killAndReturnAfter(1h);
        EXPECT_EQ(vase().getCurrentFlowerState(), Planted);
        EXPECT_EQ(energy(), 0);
    }
}

TEST_F(FlowerVaseTest, CountdownsThatCouldNotBeWrittenAreSavedWithTheCreditsOnSuspend) {
    sprout();
    // The reward at 10 s is earned in memory while no write succeeds. suspend() must write credits
    // and countdowns together: credits alone would be paid a second time on return, countdowns
    // alone would lose the reward.
    run->tables.writesLeft = 0;
    skip(11s);
    run->tables.writesLeft = 100;
    run->real.engine.suspend();
    killAndReturnAfter(1s);
    EXPECT_EQ(energy(), kReward);
}

// Taken at its word, a cycle of 0 s would make rewards due without end. Exactly one reward comes
// in 60 s, the one for growing, and the next wait is longer than a minute.
TEST_F(FlowerVaseTest, ACycleOfNoLengthIsNotBelieved) {
    reset(R"({"secondsToProduce": 0, "energyReward": "lots"})");
    sprout();
    skip(60s);
    EXPECT_THAT(run->capped, ElementsAre(false));
    EXPECT_GT(secondsLeft(), 60);
}

TEST_F(FlowerVaseTest, UnheardTicksLetAStillGameSleepUntilANeedOrARewardAndLandOnTheirSteps) {
    sprout();
    skip(11s);
    ASSERT_THAT(run->capped, ElementsAre(false));
    Engine& engine = run->real.engine;
    const auto busyIn = [&] { return engine.nextBusyTime().value() - engine.time(); };
    EXPECT_LE(busyIn(), kTick) << "a screen that shows the vase hears every tick";
    // Drops the one listener to updates. `rewards` stays connected, which must not keep the ticks
    // coming.
    run->updates.reset();

    // A loop that sleeps as long as the engine lets it, a second at most, and takes every step on waking.
    // The petting is asked for at 540 s and the second cycle pays at 610 s: each on the step it was woken
    // for.
    const auto seen = [&] { return std::pair(vase().getCurrentFlowerState(), run->capped.size()); };
    std::vector<std::pair<DisplayState, std::size_t>> changes;
    int wakes = 0;
    while (changes.size() < 2 && engine.time() < 700s) {
        const auto before = seen();
        const Milliseconds busy = engine.nextBusyTime().value();
        const Milliseconds wake = std::min(busy, engine.time() + 1s);
        ++wakes;
        // Times are floating point, so a step that lands a rounding error short of the wake counts
        // as having reached it.
        while (engine.time() < wake - 1us && seen() == before)
            engine.tick();
        if (seen() != before) {
            // Compared with the engine's own time and not with `wake`, so a change noticed by
            // chance on a one-second wake fails.
            EXPECT_NEAR(engine.time().count(), busy.count(), 1e-6) << "changed on a step not woken for";
            changes.push_back(seen());
        }
    }
    EXPECT_THAT(changes, ElementsAre(std::pair(Sad2, 1U), std::pair(Sad2, 2U)));
    // The reward is 610 - 11 = 599 s off, so waking once a second takes about 600 wakes.
    EXPECT_LT(wakes, 600 + 10) << "once a second, and for the need and the reward";

    // Being listened to is what counts; the listener need not do anything.
    const Subscription showing = run->events.onUpdate.connect([](const VaseUpdate&) {});
    EXPECT_LE(busyIn(), kTick) << "heard again at once";
}

} // namespace
} // namespace mw::game
