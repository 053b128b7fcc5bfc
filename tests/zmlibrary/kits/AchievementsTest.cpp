#include "support/analytics/TestAnalytics.h"
#include "support/services/RecordingGameServices.h"
#include "zmlibrary/kits/achievements/ZMAchievementsDisplay.h"
#include "zmlibrary/kits/achievements/ZMAchievementsReporter.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;
using Eval = AchievementCondition::Eval;

Achievement once(const std::string& id, int level = 0) {
    return {.id = id, .level = level, .conditions = {{"A", {1}}}, .info = {id}, .achievementID = id};
}

class AchievementsTest : public testing::Test {
protected:
    /// After a suspend and a restart, if there was a manager before.
    ZMAchievementsManager& start(std::vector<Achievement> achievements, std::optional<int> bufferSize = 3) {
        if (device)
            device->engine().suspend();
        manager.reset();
        device.emplace(folders);
        listening =
            device->engine().events().listen<AchievementsEvent>([this](const AchievementsEvent& event) {
                heard.emplace_back(event.phase == AchievementsEvent::Phase::LevelUp ? "levelup" : "");
                for (const Achievement* achievement : event.achievements)
                    heard.back() += achievement->id;
            });
        return manager.emplace(device->services(),
                               ZMAchievementsManagerConfig{std::move(achievements), bufferSize});
    }

    test::TestFolders folders;
    std::optional<test::TestAnalytics> device;
    std::optional<ZMAchievementsManager> manager;
    std::vector<std::string> heard;
    Subscription listening;
};

TEST_F(AchievementsTest, OnlyTheBufferIsInPlayAndLevelsOpenInTurn) {
    const std::vector list{once("a"), once("b"), once("c"), once("d", 1)};
    start(list, std::nullopt).postEvent("A", 1);
    start(list, 2).postEvent("A", 1);
    manager->postEvent("A", 1);
    manager->updateLevel();
    EXPECT_EQ(device->tracker.eventsOf("ZM-Achievement").size(), 2U);

    start(list, 0).postEvent("A", 1);
    manager->updateLevel();
    manager->updateCurrentAchievements();
    manager->postEvent("A", 1);
    EXPECT_THAT(heard, ElementsAre("ab", "c", "levelup", "d"));

    manager->reset();
    EXPECT_EQ(start(list).getCurrentAchievements().size(), 3U);
}

TEST_F(AchievementsTest, OnlyPersistingProgressOutlastsARestart) {
    const std::vector<Achievement> list{{.conditions = {{"kept", {5, true, true}}, {"lost", {10}}}}};
    start(list).postEvent("kept", 4);
    manager->postEvent("lost", 4);
    EXPECT_EQ(manager->getCurrentAchievements()[0]->getAchievementCompletePercent(), 60);

    const Achievement& restored = *start(list).getCurrentAchievements()[0];
    EXPECT_EQ(restored.id, "1");
    EXPECT_EQ(restored.getAchievementCompletePercent(), 40);
    EXPECT_EQ(restored.getPersistAchievementCompletePercent(), 80);
}

TEST(Achievement, StepsAdvanceInOrderAndFallBackTogether) {
    Achievement achievement{.sequentialConditions = {{{"A", {5}}}, {{"B", {2, true}}}}};
    EXPECT_FALSE(achievement.update("B", 2));
    EXPECT_FALSE(achievement.update("A", 5));
    EXPECT_FALSE(achievement.update("B", 1));
    EXPECT_EQ(achievement.getAchievementCompletePercent(), 75);
    achievement.update("A", 3);
    achievement.update("A", 5);
    EXPECT_FALSE(achievement.update("B", 1));
    EXPECT_TRUE(achievement.update("B", 1));
}

TEST(Achievement, EachComparisonHasItsOwnPercentage) {
    for (const auto& [eval, value, percent] : {std::tuple{Eval::Equal, 10, 200},
                                               {Eval::NotEqual, 4, 100},
                                               {Eval::Greater, 4, 80},
                                               {Eval::Lower, 9, 50},
                                               {Eval::LowerOrEqual, 20, 25}}) {
        Achievement achievement{.conditions = {{"A", {.value = 5, .evalFunc = eval}}}};
        EXPECT_EQ(achievement.update("A", value), percent == 100);
        EXPECT_EQ(achievement.getAchievementCompletePercent(), percent);
    }
}

TEST_F(AchievementsTest, BannersFollowOneAnotherAndTakeThePlaceOfTheGameServicesOwn) {
    start({once("first"), once("second")});
    const auto& service = test::RecordingGameServices::installIn(device->engine());
    ZMGameNetwork network(device->services(), {.achievements = {{"first", {.gpgsID = "google.first"}}}});
    const Subscription reporter = ZMAchievementsReporter::init(device->engine().events(), network);
    const auto sheet = std::make_shared<StyleSheet>();
    sheet->add(1, BoxStyle{.color = kBlack});
    sheet->add(1, TextStyle{});
    device->engine().stage().add<ZMAchievementsDisplay>(
        device->services(), ZMAchievementsDisplay::Params{.stylesheet = sheet}, &*manager);

    manager->postEvent("A", 1);
    device->wait(1200ms);
    EXPECT_EQ(device->findText("first"), (Vec2{160, 25}));
    EXPECT_FALSE(device->findText("second"));
    device->wait(2600ms);
    EXPECT_TRUE(device->findText("second"));
    device->wait(2s);
    EXPECT_TRUE(device->texts().empty());
    EXPECT_THAT(service.reports, ElementsAre("google.first"));
}

} // namespace
} // namespace mw::zm
