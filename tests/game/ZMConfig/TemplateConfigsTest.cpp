/*
 * Runs the sample configurations for achievements, high scores and feedback mail through the
 * managers that use them, or reads them directly. The build's settings come from buildWith(),
 * which wraps a JSON document, and what comes out is caught by an event listener or a recording
 * game service. The expected texts and numbers are those of the sample data, so they must change
 * with it.
 */
#include "base/Json.h"
#include "game/ZMConfig/KitConfigs.h"
#include "game/ZMConfig/ServiceConfigs.h"
#include "support/services/RecordingGameServices.h"
#include "support/storage/TestStorage.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"

#include <gmock/gmock.h>

namespace mw::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

zm::ZMBuildSettingsInfo buildWith(const Json& settings) {
    return {.appName = "Moonwarden", .version = "1.2.0", .document = std::make_shared<Json>(settings)};
}

TEST(TemplateConfigs, TheSampleAchievementsPlayThroughTheirLevel) {
    const test::TestFolders folders;
    test::TestStorage device(folders);
    std::vector<std::string> heard;
    // Listening starts before the manager exists, so an achievement announced while it starts up
    // would also land in the list and fail the test.
    const Subscription listening =
        device.engine().events().listen<zm::AchievementsEvent>([&](const zm::AchievementsEvent& event) {
            // One event can carry several achievements; each gets an entry of its own.
            for (const zm::Achievement* const achievement : event.achievements)
                heard.push_back(achievement->id + " " + achievement->info.titleLabel);
        });
    zm::ZMAchievementsManager manager(device.services(), achievementsManagerConfig());

    manager.postEvent(kAchievementEvent, 2);
    manager.postEvent(kAchievementEvent2, 1);
    manager.updateCurrentAchievements();
    manager.postEvent(kAchievementEvent, 1);
    EXPECT_THAT(heard, ElementsAre("2 ACHIEVEMENT #2", "myAchievementId3 ACHIEVEMENT #3",
                                   "myAchievementId4 ACHIEVEMENT #4", "myAchievementId5 ACHIEVEMENT #5"));
    EXPECT_EQ(manager.getCurrentAchievements()[0]->getAchievementCompletePercent(), 40);
}

TEST(TemplateConfigs, TheSampleHighScoresPostToTheConfiguredBoards) {
    const test::TestFolders folders;
    test::TestStorage device(folders, {}, {.store = {.apple = true}});
    // Installed before the network is made, so that the scores end up in the recorder.
    const auto& service = test::RecordingGameServices::installIn(device.engine());
    // The boards are found in two steps: the configuration ties a score category to one of these
    // keys, and the build gives the key its board, as in "board.classic".
    const auto build = buildWith({{"gameNetwork",
                                   {{"leaderboards",
                                     {{"kLeaderboardClassicHighScores", "board.classic"},
                                      {"kLeaderboardTimeAttackHighScores", "board.time"}}}}}});
    zm::ZMGameNetwork network(device.services(), gameNetworkConfig(build));
    zm::ZMHighScoresManager scores(device.services(), network, highScoresManagerConfig());

    scores.addScoreToCategory("kHighScoreCategoryClassic", 40);
    scores.addScoreToCategory("kHighScoreCategoryTimeAttack", 7);
    scores.addScoreToCategory("kHighScoreCategoryTimeAttack", 9);
    // Both time attack scores are reported, 7 as well as the 9 that beats it.
    EXPECT_THAT(service.reports, ElementsAre("board.classic 40", "board.time 7", "board.time 9"));
    EXPECT_EQ(scores.getHighScoresForCategory("kHighScoreCategoryTimeAttack").front(), 9);
}

TEST(TemplateConfigs, TheFeedbackMailDescribesTheDeviceSafely) {
    const auto build = buildWith({{"links", {{"feedbackMail", "feedback@example.test"}}}});
    // The model holds characters that mean something in HTML, and the architecture is empty, to
    // see how the body writes both. The options are copied out, since the configuration is gone
    // after this statement.
    const MailOptions mail =
        mailConfig(build, {.platformName = "iPhone OS", .model = "Tab <S> & Co", .architecture = ""})
            .Feedback;
    EXPECT_THAT(mail.to, ElementsAre("feedback@example.test"));
    EXPECT_EQ(mail.subject, "Emberlane - Feedback Mail");
    EXPECT_TRUE(mail.isBodyHtml);
    // In the model, < and & are escaped, while > may stay as it is. Empty fields, and those not
    // given here such as the version code, show a dash.
    for (const char* line :
         {"Help us by sending your feedback.", "System Info", "App name: Moonwarden<br>",
          "App Version: 1.2.0<br>", "Device Model: Tab &lt;S> &amp; Co<br>", "Device Architecture: -<br>",
          "Platform Name: iPhone OS<br>", "App Version Code: -<br>", "Display Density Name: -<br>"})
        EXPECT_THAT(mail.body, HasSubstr(line));
}

} // namespace
} // namespace mw::game
