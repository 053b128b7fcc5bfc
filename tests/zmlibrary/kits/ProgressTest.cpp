/*
 * Checks how experience, player levels, level locks, lives and high scores change, what they
 * announce, and what of them is still there after a restart. The fixture keeps one set of folders
 * while the storage device is rebuilt over them, so a manager built after a restart reads what an
 * earlier one saved. Listeners turn notifications and events into short texts or numbers, whose
 * order is then compared. The ladders and progressions at the end are plain functions and need no
 * device.
 */
#include "base/Json.h"
#include "support/services/RecordingGameServices.h"
#include "support/storage/TestStorage.h"
#include "zmlibrary/kits/levels/ZMExperienceManager.h"
#include "zmlibrary/kits/levels/ZMGameLevelsManager.h"
#include "zmlibrary/kits/levels/ZMGameLivesManager.h"
#include "zmlibrary/kits/levels/ZMPlayerLevelManager.h"
#include "zmlibrary/kits/scores/ZMHighScoresManager.h"
#include "zmlibrary/kits/scores/ZMNormalizer.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;

class ProgressTest : public testing::Test {
protected:
    // Destroys the current device before building the next one on the same folders. References
    // taken from an earlier call no longer hold, so callers take the services anew from the
    // result.
    const StorageServices& restart() { return device.emplace(folders).services(); }

    // Declared before the device so that it is destroyed after it.
    test::TestFolders folders;
    std::optional<test::TestStorage> device;
    std::vector<std::string> heard;
};

TEST_F(ProgressTest, ExperienceCarriesOverLevelsAndSurvivesInEitherStore) {
    test::runSql(folders.resources.path() / "assets/Database/xp.sqlite",
                 "create table ZMExperienceSave (id text primary key, level integer, experience real)");
    // Both passes use the id "hero" in the same folders. The second one expects to start from
    // level 1 again, which also shows that the two stores don't see each other's record.
    for (const bool inDatabase : {false, true}) {
        const auto open = [&] {
            const StorageServices& services = restart();
            return ZMExperienceManager(
                services, {"hero",
                           inDatabase ? createDBPersistent(services.databases.openSave<>("xp.sqlite"))
                                      : ZMExperienceManagerFilePersistent(services.settings),
                           ZMProgressionsModule::tableProgression({100, 120, 200}), 4});
        };
        ZMExperienceManager track = open();
        // The list belongs to the fixture, so the first pass would otherwise leave its entries for
        // the second.
        heard.clear();
        const Subscription listening =
            device->services().notifications.registerListener("hero", [&](const Notification& sent) {
                // Twelve characters of the last path name are skipped and five kept, which leaves
                // "Level" or "Exper". The level is read from the manager while the notification is
                // being sent, not afterwards.
                heard.push_back(
                    fmt::format("{} {}", sent.path.names().back().substr(12, 5), track.getLevel()));
            });
        track.increaseExperience(250);
        // 250 pays 100 for level 2 and 120 for level 3, and the remaining 30 is announced once at
        // the end. The manager already stands at the level being announced.
        EXPECT_THAT(heard, ElementsAre("Level 2", "Level 3", "Exper 3"));

        // Checked before the next open, which replaces the device and its record of errors.
        EXPECT_THAT(device->errorHits, testing::IsEmpty());
        ZMExperienceManager again = open();
        EXPECT_EQ(again.getAccumulatedExperience(), 250);
        // Level 3 holds 30 at this point, so taking 50 stops at 0 and costs no level.
        again.increaseExperience(-50);
        again.increaseExperience(1000);
        EXPECT_EQ(again.getLevel(), 4);
        // Of the 1000, 200 pays for level 4. That is the maximum, so the other 800 stays as
        // experience.
        EXPECT_EQ(again.getExperience(), 800);
    }
}

TEST_F(ProgressTest, AJumpOfLevelsIsAnnouncedForEachLevelGainedAndAFallNotAtAll) {
    const StorageServices& services = restart();
    std::vector<EventHit> hits;
    const Subscription sending = services.eventHits.connect([&](const EventHit& hit) {
        if (hit.category == "ZM-Experience")
            hits.push_back(hit);
    });
    ZMExperienceManager track(services,
                              {.id = "hero",
                               .persistentModel = ZMExperienceManagerFilePersistent(services.settings),
                               .experienceFunction = ZMProgressionsModule::constant(100),
                               .maxLevel = 9,
                               .initialLevel = 2,
                               .analyticsEventAction = "Level Up"});
    std::vector<int> levels;
    // Registered for the level path under "hero" only, so the experience gained first adds nothing
    // to the list.
    const Subscription listening = services.notifications.registerListener(
        {"hero", ZMExperienceManager::kLevelChanged}, [&](const Notification& sent) {
            levels.push_back(std::any_cast<ExperienceState>(sent.payload).level);
        });
    // Stays below the threshold of 100 and gives setLevel something to clear.
    track.increaseExperience(30);
    track.setLevel(5);
    EXPECT_EQ(track.getExperience(), 0);
    track.setLevel(1);
    // Going from 2 to 5 gains three levels and sends three notifications, but each already carries
    // the final level. Gaining by experience, in contrast, steps through the levels one at a time.
    EXPECT_THAT(levels, ElementsAre(5, 5, 5));
    EXPECT_THAT(hits, ElementsAre(EventHit{"ZM-Experience", "Level Up", "5", 5}, hits[0], hits[0]));
}

TEST_F(ProgressTest, ThresholdsFollowEachKindOfProgression) {
    using Type = ExperienceProgression::Type;
    const StorageServices& services = restart();
    // The second value is the total needed to leave level 3, the sum of three steps. The first
    // step is 1500; with a constant 1000 the sum is 1500 + 1000 + 1000 = 3500. By default a step
    // grows by 1.32, so the third would be 2613.6 and the ceiling cuts it to 2000.
    for (const auto& [progression, fourth] :
         {std::pair{ExperienceProgression{.ceiling = 2000}, 1500 + 1980 + 2000},
          {{Type::Linear, 100}, 1500 + 1600 + 1700},
          {{Type::Constant, 1000}, 3500},
          {{.type = Type::Tabled, .progressionTable = {{3, 2000}}}, 5500}}) {
        // The sums differ, so each makes a separate save key and no case loads the level of the
        // one before.
        ZMPlayerLevelManager player(services,
                                    {.key = std::to_string(fourth), .experienceProgression = progression});
        player.setLevel(3);
        EXPECT_DOUBLE_EQ(player.getExperienceToLevelUp(), fourth);
        EXPECT_FALSE(services.settings.read(std::to_string(fourth)).contains("maxLevel"));
    }
}

TEST_F(ProgressTest, AGainPassesLevelsAndIsCountedOnceAtTheLast) {
    const ZMPlayerLevelManager::Params params{.maxLevel = 3};
    ZMPlayerLevelManager player(restart(), params);
    const Subscription listening =
        device->engine().events().listen<PlayerLevelEvent>([&](const PlayerLevelEvent& event) {
            // Writes the level, the total against the total threshold, the part within the level
            // against that level's own step, and the gain.
            heard.push_back(fmt::format("{} {:g} of {:g}, {:g} of {:g} +{:g}", event.currentLevel,
                                        event.currentExperience, event.experienceToLevelUp,
                                        event.currentExperienceDelta, event.experienceDeltaToLevelUp,
                                        event.increasedExperience));
        });
    // 2000 passes 1500, so one event marks the arrival at level 2 with a gain of 0, and a second
    // brings the remaining 500.
    player.increaseExperience(2000);
    // The total of 12000 is beyond 6093.6 as well, but level 3 is the last. The whole rest, 12000
    // - 3480 = 8520, is counted there in one event.
    player.increaseExperience(10'000);
    EXPECT_THAT(heard,
                ElementsAre("2 1500 of 3480, 0 of 1980 +0", "2 2000 of 3480, 500 of 1980 +500",
                            "3 3480 of 6093.6, 0 of 2613.6 +0", "3 12000 of 6093.6, 8520 of 2613.6 +8520"));

    ZMPlayerLevelManager again(restart(), params);
    EXPECT_TRUE(again.isMaxed());
    // The reset returns the state as it was before, while the manager itself is back at level 1.
    EXPECT_EQ(again.reset().currentExperience, 12'000);
    EXPECT_EQ(again.getLevel(), 1);
}

TEST_F(ProgressTest, LevelLocksAndThePlaceAmongThemAreSaved) {
    ZMGameLevelsManager::Params params{.levels = {{"one"}, {"two", true}, {"three", true}},
                                       .saveFilename = "levels.json"};
    ZMGameLevelsManager levels(restart(), params);
    EXPECT_FALSE(levels.goToPreviousLevel());
    // The next level is still locked, so the place doesn't change.
    EXPECT_FALSE(levels.goToNextLevel());
    (*levels.getLevel()->savedInfos)["stars"] = 3;
    // Passing true goes on in spite of the lock and opens the level for good. The stars are set
    // before it because no save is called by hand.
    EXPECT_TRUE(levels.goToNextLevel(true));
    EXPECT_THROW(levels.setLevel("four"), Error);

    // The parameters now open the third level, but the saved lock wins over them.
    params.levels[2].locked = false;
    const ZMGameLevelsManager again(restart(), params);
    // With a file name given, nothing goes into the settings under the manager's own name.
    EXPECT_TRUE(device->services().settings.read("ZMGameLevelsManager").is_null());
    EXPECT_EQ(again.getLevel()->name, "two");
    EXPECT_FALSE(again.getLevel()->locked);
    EXPECT_TRUE(again.getLevelForName("three")->locked);
    // Indexes count from one, so this is the level "one" that got the stars.
    EXPECT_EQ(intAt(*again.getLevelForIndex(1)->savedInfos, "stars"), 3);
}

TEST_F(ProgressTest, LivesStayInBoundsAndEndAsOftenAsTheyAreLost) {
    EventBus& events = restart().engine.events();
    const Subscription listening = events.listen<LivesEvent>([&](const LivesEvent& event) {
        // The number is the count of lives left after the change, not the size of the change.
        heard.push_back(event.phase == LivesEvent::Phase::Ended
                            ? "ended"
                            : fmt::format("{}{}", event.increased ? '+' : '-', event.lives));
    });
    ZMGameLivesManager lives(events, {.maxLives = 3});
    lives.increaseLives(5);
    lives.decreaseLives(3);
    lives.decreaseLives();
    // Five lives are cut to the maximum of three. Losing one at zero changes no count, so only the
    // end is announced again.
    EXPECT_THAT(heard, ElementsAre("+3", "-0", "ended", "ended"));
}

TEST_F(ProgressTest, HighScoresKeepTheLatestAndTheBestAndPostThemAll) {
    // A run without "ms" counts as 1e9 and so ranks behind the timed ones. "race" has no
    // leaderboard, and "elsewhere" names one that the network's configuration lacks.
    const ZMHighScoresManagerConfig config{
        .categories = {
            {"classic", {.size = 3, .leaderboard = "board"}},
            {"race", {.sort = kSortAscending}},
            {"runs",
             {.sort = [](const Score& first,
                         const Score& second) { return first.value("ms", 1e9) < second.value("ms", 1e9); },
              .leaderboard = "board",
              .leaderboardKey = "ms"}},
            {"elsewhere", {.leaderboard = "unknown"}}}};
    const ZMGameNetworkConfig boards{.leaderboards = {{"board", {.gpgsID = "g"}}}};
    {
        const auto& service = test::RecordingGameServices::installIn(restart().engine);
        ZMGameNetwork network(device->services(), boards);
        ZMHighScoresManager scores(device->services(), network, config);
        for (const int score : {5, 9, 1, 7})
            for (const char* category : {"classic", "race"})
                scores.addScoreToCategory(category, score);
        // Each score of "classic" is posted, not just a new best, under the board's id "g".
        EXPECT_THAT(service.reports, ElementsAre("g 5", "g 9", "g 1", "g 7"));

        // Records, ranked and posted by one of their fields.
        for (const Score& run : {Json{{"ms", 900}}, Json{{"ms", 700}}, Json{{"name", "unfinished"}}})
            scores.addScoreToCategory("runs", run);
        EXPECT_EQ(toJsonText(scores.getHighScoresForCategory("runs")[0]), R"({"ms":700})");
        EXPECT_THAT(service.reports,
                    testing::ElementsAreArray({"g 5", "g 9", "g 1", "g 7", "g 900", "g 700"}));
        // The run without "ms" has nothing to post, so it leaves a message instead of a report.
        EXPECT_TRUE(device->printed("trying to post nil score"));

        // A board that the game service doesn't know is a mistake of the game's, and keeps nothing.
        EXPECT_THROW(scores.addScoreToCategory("elsewhere", 3), Error);
        EXPECT_TRUE(scores.getScoresForCategory("elsewhere").empty());
    }
    ZMGameNetwork network(restart(), boards);
    ZMHighScoresManager scores(device->services(), network, config);
    // With room for three, the latest are newest first and 5 has dropped out of them. The best
    // still hold the 5, because 1 was the one to fall out there.
    EXPECT_EQ(toJsonText(scores.getInfoForCategory("classic")), R"({"highScores":[9,7,5],"scores":[7,1,9]})");
    EXPECT_EQ(scores.getHighScoresForCategory("race").front().get<int>(), 1);
    scores.resetCategory("race");
    EXPECT_TRUE(scores.getScoresForCategory("race").empty());
}

TEST(Ladders, RoundToTheirSteps) {
    // Values between two rungs go to the one below or above, as 21 goes to 20 or 25. Above the top
    // rung both directions give 1000.
    for (const auto& [value, floor, ceil] :
         {std::tuple{0.5, 0, 1}, {1, 1, 1}, {21, 20, 25}, {201, 200, 300}, {5000, 1000, 1000}}) {
        EXPECT_EQ(ZMNormalizer::normalizeFloor(value), floor);
        EXPECT_EQ(ZMNormalizer::normalizeCeil(value), ceil);
    }
    // 215 is 21.5 tens, which rounds up to 25 tens.
    EXPECT_EQ(ZMScoreNormalizer::normalize(215, 10), 250);
    // Exact counts stay numbers.
    using Count = ZMScoreNormalizer::PlayCount;
    // A negative count becomes 0. A bucket is named after its lower end, so 99 still belongs to
    // "50+".
    for (const auto& [count, bucket] : {std::pair{-3, Count(0)},
                                        {0, Count(0)},
                                        {19, Count(19)},
                                        {20, Count("20+")},
                                        {24, Count("20+")},
                                        {99, Count("50+")},
                                        {150, Count("100+")}})
        EXPECT_EQ(ZMScoreNormalizer::normalizePlayCount(count), bucket) << count;
    using namespace ZMProgressionsModule;
    // Tables count from one and repeat their last entry beyond the end, so index 5 of three
    // entries gives 30. The linear case is 2 * 4 + 1 = 9.
    for (const auto& [progression, index, value] : {std::tuple{tableProgression({10, 20, 30}), 2, 20.0},
                                                    {tableProgression({10, 20, 30}), 5, 30},
                                                    {factorial(), 5, 120},
                                                    {linear(2, 1), 4, 9},
                                                    {exponential(2), 10, 1024}})
        EXPECT_EQ(progression(index), value);
    EXPECT_THROW(factorial()(-1), Error);
}

} // namespace
} // namespace mw::zm
