/*
 * Tests achievements from the event that advances them to the banner that announces them. The
 * manager passes posted events to the achievements in play, saves progress across restarts and
 * announces completions and level-ups as AchievementsEvent. Displays and the reporter listen to
 * those events: a display queues banners on the stage, and the reporter passes completions on to
 * the game service. The fixture can restart the app over the same folders, which is how saved
 * progress is checked.
 */
#include "support/analytics/TestAnalytics.h"
#include "support/services/RecordingGameServices.h"
#include "zmlibrary/kits/achievements/ZMAchievementsDisplay.h"
#include "zmlibrary/kits/achievements/ZMAchievementsReporter.h"

#include <gmock/gmock.h>

#include <cmath>

namespace mw::zm {
namespace {

using testing::ElementsAre;
using Eval = AchievementCondition::Eval;

// Completed by a single event A of value 1. The id doubles as the label shown and as the name used
// for the game service.
Achievement once(const std::string& id, int level = 0) {
    return {.id = id, .level = level, .conditions = {{"A", {1}}}, .info = {id}, .achievementID = id};
}

class AchievementsTest : public testing::Test {
protected:
    /// After a suspend and a restart, if there was a manager before.
    ZMAchievementsManager& start(std::vector<Achievement> achievements, std::optional<int> bufferSize = 3) {
        // Suspending gives the old run its chance to save. The manager is destroyed before the
        // device whose services it was given, and the new device opens the same folders.
        // References to the former manager or its achievements are invalid after this.
        if (device)
            device->engine().suspend();
        manager.reset();
        device.emplace(folders);
        listening =
            device->engine().events().listen<AchievementsEvent>([this](const AchievementsEvent& event) {
                // One entry per event: the ids run together, with "levelup" in front for a
                // level-up. The list is not cleared by a restart.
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
    // With no buffer size nothing is in play, so this event completes nothing.
    start(list, std::nullopt).postEvent("A", 1);
    start(list, 2).postEvent("A", 1);
    // The first post completed a and b. c was not in the buffer of two, and this second post does
    // not reach it, so the level stays open and the new device's tracker has two events.
    manager->postEvent("A", 1);
    manager->updateLevel();
    EXPECT_EQ(device->tracker.eventsOf("ZM-Achievement").size(), 2U);

    // A size of 0 does not mean an empty buffer: c is in play and completes. That finishes level
    // 0, after which d can follow.
    start(list, 0).postEvent("A", 1);
    manager->updateLevel();
    manager->updateCurrentAchievements();
    manager->postEvent("A", 1);
    EXPECT_THAT(heard, ElementsAre("ab", "c", "levelup", "d"));

    // Forgets the saved completions, so the next run has a, b and c in play again. d still waits
    // for its level.
    manager->reset();
    EXPECT_EQ(start(list).getCurrentAchievements().size(), 3U);
}

TEST_F(AchievementsTest, OnlyPersistingProgressOutlastsARestart) {
    // A sum, a latest value that is kept, and one that is not: that one shows nothing until it is met.
    const std::vector<Achievement> list{
        {.conditions = {{"sum", {5, true, true}}, {"kept", {10, false, true}}, {"lost", {10}}}}};
    // Restarts before each event, so the two sums of 2 add up to 4 only if the first was saved.
    for (const auto& [event, value] : {std::pair{"sum", 2}, {"sum", 2}, {"kept", 6}, {"lost", 7}})
        start(list).postEvent(event, value);
    // The sum is at 4 of 5, or 80 percent, and the kept value at 6 of 10, or 60. The lost one
    // counts as 0, which gives 140 / 3.
    EXPECT_DOUBLE_EQ(manager->getCurrentAchievements()[0]->getAchievementCompletePercent(), 140.0 / 3);

    Achievement& restored = *start(list).getCurrentAchievements()[0];
    // An achievement without an id is named by its place in the list, counted from 1.
    EXPECT_EQ(restored.id, "1");
    EXPECT_EQ(restored.savedInfo.conditions.at("lost").lastValue, 7);
    EXPECT_DOUBLE_EQ(restored.getAchievementCompletePercent(), 140.0 / 3);
    // Averages just the two persisting conditions: (80 + 60) / 2.
    EXPECT_EQ(restored.getPersistAchievementCompletePercent(), 70);

    manager->postEvent("lost", 10);
    EXPECT_DOUBLE_EQ(restored.getAchievementCompletePercent(), 240.0 / 3);
    // A condition that does not add up follows its latest value, so even one that was met drops
    // back to nothing.
    manager->postEvent("lost", 3);
    EXPECT_DOUBLE_EQ(restored.getAchievementCompletePercent(), 140.0 / 3);
}

TEST(Achievement, StepsAdvanceInOrderAndFallBackTogether) {
    Achievement achievement{.sequentialConditions = {{{"A", {5}}}, {{"B", {2, true}}}}};
    // The second step is not open yet, so this B is not counted.
    EXPECT_FALSE(achievement.update("B", 2));
    EXPECT_FALSE(achievement.update("A", 5));
    EXPECT_FALSE(achievement.update("B", 1));
    // The first step is complete and the second at 1 of 2: (100 + 50) / 2.
    EXPECT_EQ(achievement.getAchievementCompletePercent(), 75);
    // Breaks the first step, which also wipes the B already collected. After A is met again, two
    // more B are needed.
    achievement.update("A", 3);
    achievement.update("A", 5);
    EXPECT_FALSE(achievement.update("B", 1));
    EXPECT_TRUE(achievement.update("B", 1));

    Achievement twice{.sequentialConditions = {{{"A", {1}}}, {{"A", {1}}}}};
    // One event may carry through several steps: completing the first opens the second, which the
    // same A then meets.
    EXPECT_TRUE(twice.update("A", 1));
}

TEST(Achievement, EachComparisonHasItsOwnPercentage) {
    // The percentage is not capped: 10 where exactly 5 is wanted gives 200 and is not complete.
    // For LowerOrEqual the ratio is turned round, 5 / 20 = 25 percent, so that it grows as the
    // value falls.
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

TEST_F(AchievementsTest, BannersFollowOneAnotherAtTheTopOfTheScreen) {
    folders.resources.write(
        "Localization/en/Strings.json",
        R"({"first": "Night Owl", "second": "Early Bird", "how": "Read %{count} entries"})");
    const Color star{1, 0.8, 0.2};
    folders.addImage("star.png", {8, 8}, star);
    std::vector list{once("first"), once("second")};
    list[0].info.descriptionLabel = "how";
    list[0].info.descriptionOptions = {.values = {{"count", 3}}};
    list[0].info.image = ImageParams{.name = "star.png", .width = 24, .height = 24};
    start(list);

    const Color night{0.2, 0.2, 0.4};
    const auto sheet = std::make_shared<StyleSheet>();
    sheet->add("banner", BoxStyle{.color = night});
    sheet->add("title", TextStyle{.size = 16, .color = kWhite});
    sheet->add("small", TextStyle{.size = 11, .color = {0.8, 0.8, 1}});
    device->engine().stage().add<ZMAchievementsDisplay>(
        device->services(),
        ZMAchievementsDisplay::Params{.stylesheet = sheet,
                                      .boxStyle = "banner",
                                      .boxSize = {220, 50},
                                      .title = {.style = "title", .x = 16, .y = -8, .width = 120},
                                      .description = {.style = "small", .x = 16, .y = 10, .width = 120},
                                      .imageOffset = {-70, 0}},
        &*manager);

    // Completes both achievements with one event, so the second banner has to wait for the first.
    manager->postEvent("A", 1);
    device->wait(1200ms);
    device->keepShot("achievement-banner");
    // The box is 220 wide around x = 160, so it begins at 50. This point is 5 inside it, left of
    // the star and the texts, and shows the bare background.
    EXPECT_EQ(device->colorAt({160 - 105, 25}), night);
    // The star and the texts are centred together, and span -82 to 76 around the banner's centre.
    // An opaque picture is drawn from 16 bits a pixel, and so may be a shade off.
    const Color seen = device->colorAt({160 - 70 + 3, 25});
    EXPECT_LT(std::hypot(seen.r - star.r, seen.g - star.g, seen.b - star.b), 0.02);
    EXPECT_LT(device->findText("Night Owl")->y, device->findText("Read 3 entries")->y);
    EXPECT_FALSE(device->findText("Early Bird"));

    // Each rests for half a second, and is gone before the next has come in.
    device->wait(300ms);
    EXPECT_TRUE(device->findText("Night Owl"));
    device->wait(1100ms);
    EXPECT_FALSE(device->findText("Night Owl"));
    device->wait(1100ms);
    // Without a picture or a description the title is the whole content, so it sits in the exact
    // centre of the banner and its offsets of 16 and -8 cancel out.
    EXPECT_EQ(device->findText("Early Bird"), (Vec2{160, 25}));
    device->wait(2000ms);
    EXPECT_TRUE(device->texts().empty());

    // A level-up is announced through the same event type, but must not bring up a banner.
    manager->updateLevel();
    device->wait(100ms);
    EXPECT_TRUE(device->texts().empty());
}

TEST_F(AchievementsTest, ABannerThatDoesNotMoveInLeavesAtOnce) {
    start({once("first"), once("second"), once("third")});
    const auto sheet = std::make_shared<StyleSheet>();
    // Box and text styles are kept apart, so both can use the key 1.
    sheet->add(1, BoxStyle{.color = kBlack});
    sheet->add(1, TextStyle{});
    auto& stage = device->engine().stage();
    // Neither display is given the manager; the events alone are enough to feed them. This one
    // moves neither in nor out, so its whole queue is gone within 100 ms.
    const auto still = stage.add<ZMAchievementsDisplay>(
        device->services(), ZMAchievementsDisplay::Params{.stylesheet = sheet,
                                                          .animateIn = {.moves = false},
                                                          .animateOut = {.moves = false}});
    stage.add<ZMAchievementsDisplay>(device->services(),
                                     ZMAchievementsDisplay::Params{.notificationPosition = Vec2{160, 100},
                                                                   .stylesheet = sheet,
                                                                   .animateIn = {.moves = false},
                                                                   .animateOut = {.animationDelay = 500ms}});
    manager->postEvent("A", 1);
    device->wait(100ms);
    EXPECT_EQ(still->numChildren(), 0U);
    EXPECT_THAT(device->texts(), testing::SizeIs(1));
    // The other display skips the way in as well, but holds the banner for its delay before it
    // moves out. The queue goes on from there, and "second" later stands at the same place.
    EXPECT_EQ(device->findText("first"), (Vec2{160, 100}));
    device->wait(1500ms);
    EXPECT_EQ(device->findText("second"), (Vec2{160, 100}));
}

TEST_F(AchievementsTest, TheGameServiceHearsOfEveryCompletionAndShowsItsOwnBannerInstead) {
    // The third achievement has no achievementID, so it completes and is tracked but is not
    // reported to the service.
    start({once("first"), once("second"), {.id = "unlisted", .conditions = {{"A", {1}}}}});
    const auto& service = test::RecordingGameServices::installIn(device->engine());
    ZMGameNetwork network(device->services(), {.achievements = {{"first", {.gpgsID = "google.first"}},
                                                                {"second", {.gpgsID = "google.second"}}}});
    // Connects the events to the network for as long as the subscription is kept.
    const Subscription reporter = ZMAchievementsReporter::init(device->engine().events(), network);
    const auto sheet = std::make_shared<StyleSheet>();
    sheet->add(1, BoxStyle{.color = kBlack});
    sheet->add(1, TextStyle{});
    // Because it has the manager, the display's setting decides who shows the banner: while it is
    // off, reports ask the service for one.
    const auto display = device->engine().stage().add<ZMAchievementsDisplay>(
        device->services(), ZMAchievementsDisplay::Params{.stylesheet = sheet, .displayNotification = false},
        &*manager);

    manager->postEvent("A", 1);
    // Forcing an achievement that is already complete announces, tracks and reports it once more.
    manager->forceCompleteAchievement(*manager->getCurrentAchievements()[0]);
    manager->updateLevel();
    display->setDisplayNotification(true);
    manager->forceCompleteAchievement(*manager->getCurrentAchievements()[0]);
    EXPECT_THAT(service.reports, ElementsAre("google.first with banner", "google.second with banner",
                                             "google.first with banner", "google.first"));
    // Three completions by the event and two forced ones. The level-up is not tracked under this
    // name.
    EXPECT_EQ(device->tracker.eventsOf("ZM-Achievement").size(), 5U);
    EXPECT_THAT(heard, ElementsAre("firstsecondunlisted", "first", "levelup", "first"));

    // Stopped, it lets the banner on screen finish, and shows no more.
    device->wait(100ms);
    display->onStop();
    // The manager still announces this completion, but the stopped display must not queue it: once
    // "first" has left, the screen stays empty.
    manager->forceCompleteAchievement(*manager->getCurrentAchievements()[1]);
    device->wait(1000ms);
    EXPECT_TRUE(device->findText("first"));
    device->wait(3000ms);
    EXPECT_TRUE(device->texts().empty());
}

} // namespace
} // namespace mw::zm
