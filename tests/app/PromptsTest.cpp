/*
 * Runs the game with altered shipped files and checks when it prompts the player and how long an
 * answer holds. A test writes its changed file first, then makes the game, and those on repeated
 * prompts feed it decision counts, move the time on and ask the interaction rules to perform a
 * prompt. Where the same folders serve several games in turn, answers carry over from run to run.
 */
#include "base/Json.h"
#include "engine/time/WallClock.h"
#include "game/ZMConfig/ZMInteractionConfig.h"
#include "support/app/TestGame.h"
#include "zmlibrary/services/prompts/ZMInteractionManager.h"
#include "zmlibrary/stage/ZMContentStack.h"

#include <gmock/gmock.h>

#include <fstream>

namespace mw::app {
namespace {

using testing::ElementsAre;

// Patches a fresh copy from the build folder, so changes from an earlier call on the same file do
// not pile up. The merge keeps fields that are not named, and removing the old file first makes
// the write create a new one.
void shipChanged(const test::TestFolders& folders, const std::string& file, const Json& changes) {
    Json document = Json::parse(std::ifstream(test::buildFolder() / "resources" / file));
    document.merge_patch(changes);
    std::filesystem::remove(folders.resources.path() / file);
    folders.resources.write(file, toJsonText(document));
}

constexpr const char* kConstants = "DefaultTagsData/Constants.json";

TEST(Prompts, AnOutdatedBuildStartsBehindANotice) {
    const test::TestFolders folders;
    shipChanged(folders, kConstants, {{"MinimumVersionCode", 1000}});
    test::TestGame device(folders);
    device.finishLoading();
    device.wait(1s);
    device.keepShot("outdated");
    device.tapText("Later");
    device.wait(1s);
    EXPECT_FALSE(device.findText("outdated"));
}

TEST(Prompts, FeedbackIsAskedForOnceADayUntilThePlayerRefuses) {
    const test::TestFolders folders;
    shipChanged(folders, kConstants,
                {{"feedbackConfig", {{"action", "rating"}, {"confirmsAmountToShowFeedback", 3}}}});
    test::TestGame device(folders);
    device.finishLoading();
    zm::ZMInteractionManager& rules = device.services().interactions;
    const auto isAsked = [&](std::string_view answer) {
        // A prompt that is not due leaves nothing to tap, so this returns before touching the
        // screen.
        if (!rules.perform(game::kFeedbackInteraction, {.contentStack = &device.services().popupStack}))
            return false;
        device.wait(1s);
        device.tapText(answer);
        device.wait(1s);
        return true;
    };

    // Two decisions fall short of the configured three. At three the prompt comes, "Later" holds
    // it back until a day has passed, and the refusal still holds two days on.
    rules.notificationCenter().notify(game::kDecisionCountEvent, 2);
    EXPECT_FALSE(isAsked("Later"));
    rules.notificationCenter().notify(game::kDecisionCountEvent, 3);
    EXPECT_TRUE(isAsked("Later"));
    EXPECT_FALSE(isAsked("Later"));
    device.engine().wallClock().advance(24h);
    EXPECT_TRUE(isAsked("No, thanks"));
    device.engine().wallClock().advance(48h);
    EXPECT_FALSE(isAsked("Later"));
}

TEST(Prompts, AnAnswerOutlivesAKill) {
    const test::TestFolders folders;
    shipChanged(folders, kConstants,
                {{"feedbackConfig", {{"action", "rating"}, {"confirmsAmountToShowFeedback", 3}}}});
    constexpr WallTime kStart{1'800'000'000s};
    // Each answer is given in a run that is then killed, and the next run asks again a little later.
    struct Case {
        // Counted from `kStart`, not from the run before.
        Seconds later;
        const char* answer;
        bool asked;
    };
    for (const Case& run : {Case{0s, "Later", true},
                            {1h, "Later", false},
                            {25h, "No, thanks", true},
                            {24h * 30, "Later", false}}) {
        SCOPED_TRACE(run.later.count());
        test::TestGame device(folders, {.now = kStart + run.later});
        device.finishLoading();
        zm::ZMInteractionManager& rules = device.services().interactions;
        // Only the first run reports the decisions, so the prompt at 25 hours also shows that
        // their count was kept.
        if (run.later == 0s)
            rules.notificationCenter().notify(game::kDecisionCountEvent, 3);
        ASSERT_EQ(rules.perform(game::kFeedbackInteraction, {.contentStack = &device.services().popupStack}),
                  run.asked);
        if (run.asked) {
            device.wait(1s);
            device.tapText(run.answer);
            device.wait(1s);
        }
    }
}

TEST(Prompts, WhoRatedAnEarlierVersionIsAskedAboutANewerOne) {
    const test::TestFolders folders;
    std::vector<bool> asked;
    // Version 9 has no earlier rating to follow. Each run ends by accepting a rating, so 10 asks
    // after 9, the second 10 does not, and 11 asks again.
    for (const int version : {9, 10, 10, 11}) {
        shipChanged(folders, "ZMBuildSettings.json", {{"versionCode", version}});
        test::TestGame device(folders);
        zm::ZMInteractionManager& rules = device.services().interactions;
        // `asked` holds one answer for each run so far, so the four runs advance by 0, 2, 4 and 6
        // days.
        device.engine().wallClock().advance(24h * 2 * asked.size());
        rules.notificationCenter().notify(game::kDecisionCountEvent, 1000);
        asked.push_back(rules.perform("rateOnUpdateInteraction"));
        rules.notificationCenter().notify(zm::promptEvents::kAcceptedRating, true);
        device.engine().exit();
    }
    EXPECT_THAT(asked, ElementsAre(false, true, false, true));
}

} // namespace
} // namespace mw::app
