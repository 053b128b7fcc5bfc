/*
 * Plays the garden tutorial in a running game and checks what happens to its saved progress. The
 * fixture's helpers write a progress file, restart the game so that it resumes from there, and
 * obey the lessons until the completion flag is set or the time runs out. The tests of bad
 * progress instead put a broken file, a pipe, a folder or an unreadable link in place before the
 * game is built, then look at the first screen and the troubles it reports. The last test runs a
 * script of its own beside the game.
 */
#include "game/Screens/Tutorial/Tutorial.h"

#include "base/Json.h"
#include "game/Managers/FlowerVaseManager/FlowerVase.h"
#include "game/Screens/Common/TutorialStatus.h"
#include "game/Screens/ContentCharacterCustomization/CategoryButton.h"
#include "game/Screens/ContentEntry/ContentEntry.h"
#include "game/Screens/ContentGarden/ContentGarden.h"
#include "game/Screens/ContentGarden/VaseDisplay.h"
#include "game/Screens/Tutorial/TutorialActions.h"
#include "game/Screens/Tutorial/TutorialFigures.h"
#include "support/app/FindNodes.h"
#include "support/app/GameTest.h"
#include "support/app/Gardening.h"
#include "support/storage/TestStorage.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <sys/stat.h>

namespace mw::game {
namespace {

class TutorialTest : public test::GameTest {
protected:
    // The flags are JSON members spliced in between the braces, so the caller brings the quotes
    // and commas, and an empty string gives no flags. The write has to come before the restart, as
    // the restarted game is the one that picks the file up.
    void startAt(const std::string& stepName, const std::string& flags) {
        folders.documents.write(Tutorial::kProgressFile,
                                R"({"sequenceName": "introSequence", "stepName": ")" + stepName +
                                    R"(", "tutorialFlags": {)" + flags + "}}");
        restart();
    }

    void startGardenLessons() {
        startAt("StartedGardenTutorial",
                R"("CompletedCharacterTutorial": true, "StartedGardenTutorial": true)");
    }

    [[nodiscard]] bool says(int lesson) {
        return device().findText(device().t("TutorialGardenLabel" + std::to_string(lesson))).has_value();
    }
    [[nodiscard]] bool completed() const {
        return game().tutorial.getTutorialFlag(tutorialFlags::CompletedGardenTutorial);
    }

    /// The lessons that it was given, in order, within the time.
    std::vector<int> play(Milliseconds limit) {
        // A lesson is listed when it differs from the last one listed, so polls that give 1, 1, 0,
        // 2, 2 are returned as 1, 2. A lesson that came back after another would be listed again.
        // Zero adds nothing.
        std::vector<int> lessons;
        const Milliseconds end = device().engine().time() + limit;
        while (!completed() && device().engine().time() < end) {
            device().wait(200ms);
            if (const int lesson = test::obeyGardenLesson(device());
                lesson != 0 && (lessons.empty() || lessons.back() != lesson)) {
                lessons.push_back(lesson);
                device().wait(150ms);
                device().keepShot("tutorial-" + std::to_string(lesson));
            }
        }
        return lessons;
    }
};

TEST_F(TutorialTest, LeadsThroughTheGardenAndThenLetsThePlayerGo) {
    startGardenLessons();
    ASSERT_EQ(device().screenPath(), paths::kGarden);
    EXPECT_THAT(play(2min), testing::ElementsAre(1, 2, 3, 4, 5));
    ASSERT_TRUE(completed());

    device().settle();
    device().back();
    device().wait(2s);
    EXPECT_EQ(device().screenPath(), paths::kHome);
    // After this the flag can no longer come from memory, so it must have been saved.
    restart();
    EXPECT_TRUE(completed());
    EXPECT_EQ(device().screenPath(), paths::kHome);
}

TEST_F(TutorialTest, BeginsAgainOverAFlowerThatPaysWithoutWaitingForItsNextButterfly) {
    startGardenLessons();
    // The first run has to reach its end, because the second one depends on the garden it leaves
    // behind. Starting again writes the progress file alone, so the flower stays in its vase.
    ASSERT_TRUE(!play(2min).empty() && completed());
    // The progress lost, as an unreadable file loses it.
    startGardenLessons();
    EXPECT_THAT(play(1min), testing::Not(testing::Contains(4)));
    EXPECT_TRUE(completed());
}

TEST_F(TutorialTest, OnlyWhatItPointsAtCanBeTouched) {
    startGardenLessons();
    device().wait(3s);
    auto& garden = device().screen<ContentGarden>();
    // Neither touch may get through. The button would lead out of the garden, and a drag that
    // planted the seeds would take the vase out of Available.
    device().tap(garden.backButton());
    device().drag(garden.marigoldSeeds().localToContent() + Vec2{-90, 0},
                  garden.vaseDisplay().localToContent());
    device().wait(2s);
    EXPECT_TRUE(says(1));
    EXPECT_EQ(garden.flowerVase().getState(), VaseState::Available);
}

// After the swap row 1 holds day 2 and row 2 holds day 1. A threshold that went by the day would
// set the flag at row 1; one that goes by the row sets it at row 2.
TEST_F(TutorialTest, TheGardenLessonsStartAtTheSaveRowOfTheThresholdWhateverDayItHolds) {
    // The first two days of the save, in each other's rows.
    test::runSql(folders.documents.path() / "save.sqlite",
                 "update savedentry set entry_id = 2 where id = 1;"
                 "insert into savedentry (id, entry_id, savedseason_id) values (2, 1, 1);");
    startAt("CompletedCharacterTutorial", R"("CompletedCharacterTutorial": true)");
    const auto read = [this](int savedEntryId) {
        device().open(zm::Route::to<ContentEntry>({savedEntryId}));
        device().settle();
        return game().tutorial.getTutorialFlag(tutorialFlags::StartedGardenTutorial);
    };
    // Row 1 has to be read first: both reads look at the same flag, and once row 2 has set it, row
    // 1 could no longer show that it leaves it alone.
    EXPECT_FALSE(read(1));
    EXPECT_TRUE(read(2));
}

class TutorialKillTest : public TutorialTest, public testing::WithParamInterface<int> {};

// The first play is cut off by its time limit, wherever that falls in the lessons, and the restart
// stands for the kill. If the tutorial was already over by then, the second play returns at once.
TEST_P(TutorialKillTest, CanBeFinishedAfterAKillAtAnyMoment) {
    startGardenLessons();
    play(Milliseconds(GetParam()));
    restart();
    play(2min);
    EXPECT_TRUE(completed());
}
// The end of the range is left out, so the kills come at 2000, 3500 and so on up to 17000
// milliseconds, eleven in all.
INSTANTIATE_TEST_SUITE_P(Moments, TutorialKillTest, testing::Range(2'000, 18'000, 1'500));

TEST(TutorialGuide, GreetsANewcomerClearOfTheWardrobesTabsOnPhonesAndTablets) {
    for (const PixelSize pixels : {PixelSize{640, 1136}, PixelSize{768, 1024}}) {
        const test::TestFolders folders;
        test::TestGame device(folders, {.device = {.pixels = pixels}}, test::TestGame::Player::New);
        device.finishLoading();
        device.wait(2s);
        const auto guides = test::findAll<TutorialCharacter>(device.engine().stage());
        // The count is asserted, not just expected, because guides[0] is read next.
        ASSERT_EQ(guides.size(), 1U) << pixels.height;
        const Bounds guide = guides[0]->contentBounds();
        for (CategoryButton* tab : test::findAll<CategoryButton>(device.screen()))
            EXPECT_FALSE(guide.overlaps(tab->contentBounds()))
                << tab->category().categoryName << " at " << pixels.height;
    }
}

TEST(TutorialProgress, ThatIsNoObjectStartsAfreshAndOneThatNamesNoSequenceRestoresItsFlags) {
    struct Case {
        std::string_view saved;
        bool unreadable;
        // The default is a newcomer's first screen. The last case alone replaces it, since its
        // restored flag says that the character tutorial is over.
        std::string_view firstScreen = paths::kWardrobe;
    };
    // "5" and "[]" are valid JSON but no objects, so they count as unreadable just like the
    // garbage and the text that breaks off. "{}" is an object, and is accepted though it names no
    // sequence.
    for (const Case& given :
         {Case{"garbage", true}, Case{"5", true}, Case{"[]", true},
          Case{R"({"sequenceName": "introSeq)", true}, Case{"{}", false},
          Case{R"({"tutorialFlags": {"CompletedCharacterTutorial": true}})", false, paths::kHome}}) {
        SCOPED_TRACE(given.saved);
        const test::TestFolders folders;
        folders.documents.write(Tutorial::kProgressFile, std::string(given.saved));
        test::TestGame device(folders, {}, test::TestGame::Player::New);
        device.finishLoading();
        device.wait(2s);

        EXPECT_EQ(device.screenPath(), given.firstScreen);
        const std::string written = folders.documents.read(Tutorial::kProgressFile);
        const auto guides = test::findAll<TutorialCharacter>(device.engine().stage());
        const auto& troubles = device.services().databases.troubles();
        if (given.unreadable) {
            EXPECT_EQ(parseJson(written).valueOr({}), (Json{{"sequenceName", "introSequence"}}));
            EXPECT_EQ(guides.size(), 1U) << "the guide greets a newcomer";
            ASSERT_EQ(troubles.size(), 1U);
            EXPECT_EQ(troubles[0].kind, zm::SaveTrouble::Kind::SetAside);
            EXPECT_EQ(folders.documents.read(troubles[0].keptAs), given.saved);
        } else {
            // An accepted file stays byte for byte as it was, and no guide appears, because no
            // sequence was named to run.
            EXPECT_EQ(written, given.saved);
            EXPECT_TRUE(guides.empty());
            EXPECT_TRUE(troubles.empty());
        }
    }
}

TEST(TutorialProgress, ThatIsNoFileIsKeptAsideUnopenedAndStartsAfresh) {
    const auto makePipe = [](const std::filesystem::path& file) {
        // A fatal assertion needs a function that returns void, and it leaves this lambda only,
        // not the test that called it.
        ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    };
    const auto makeFolder = [](const std::filesystem::path& file) {
        // The inner folder keeps the outer one from being empty, so a plain remove would refuse
        // it.
        std::filesystem::create_directories(file / "inside");
    };
    // Opening the pipe to read it would wait for ever for somebody to write to it.
    using Make = std::function<void(const std::filesystem::path&)>;
    for (const Make& other : {Make(makePipe), Make(makeFolder)}) {
        const test::TestFolders folders;
        const std::filesystem::path progress = folders.documents.path() / Tutorial::kProgressFile;
        other(progress);
        // The type is read without opening or following anything, and is compared with that of the
        // kept entry, to show that the thing itself was moved aside.
        const auto kind = std::filesystem::symlink_status(progress).type();
        test::TestGame device(folders, {}, test::TestGame::Player::New);
        device.finishLoading();
        device.wait(2s);

        EXPECT_EQ(device.screenPath(), paths::kWardrobe);
        EXPECT_EQ(parseJson(folders.documents.read(Tutorial::kProgressFile)).valueOr({}),
                  (Json{{"sequenceName", "introSequence"}}));
        const auto& troubles = device.services().databases.troubles();
        ASSERT_EQ(troubles.size(), 1U);
        EXPECT_EQ(troubles[0].name, Tutorial::kProgressFile);
        EXPECT_EQ(std::filesystem::symlink_status(folders.documents.path() / troubles[0].keptAs).type(),
                  kind);
        EXPECT_TRUE(device.findText(device.t("SaveSetAsideTitle")));
    }
}

TEST(TutorialProgress, ThatCantBeReadIsToldLeftAloneAndPlayedInMemory) {
    const test::TestFolders folders;
    // Every read of it fails, as on a failing disk.
    const std::filesystem::path progress = folders.documents.path() / Tutorial::kProgressFile;
    // Reading this file from its start means reading address 0 of the process, which is not
    // mapped. So on Linux the open can succeed while the read reports an error.
    std::filesystem::create_symlink("/proc/self/mem", progress);
    test::TestGame device(folders, {}, test::TestGame::Player::New);
    device.finishLoading();
    device.wait(2s);

    EXPECT_EQ(device.screenPath(), paths::kWardrobe);
    // The link is still in place and unchanged, so the game has neither moved it aside nor written
    // a fresh file over it.
    EXPECT_EQ(std::filesystem::read_symlink(progress), "/proc/self/mem");
    const auto& troubles = device.services().databases.troubles();
    ASSERT_EQ(troubles.size(), 1U);
    EXPECT_EQ(troubles[0].kind, zm::SaveTrouble::Kind::NotReading);
    EXPECT_EQ(troubles[0].name, Tutorial::kProgressFile);
    EXPECT_TRUE(device.findText(device.t("SaveNotReadingTitle")));
    // The rest of the folder is read, and written, as well as ever.
    EXPECT_TRUE(device.findText(device.t("SaveNotReadingPartMessage")));
    EXPECT_FALSE(device.findText(device.t("SaveNotReadingMessage")));
}

TEST_F(TutorialTest, StepsThatPointAtAScreenThatHasGoneAreSkipped) {
    using namespace TutorialActions;
    std::filesystem::remove(folders.documents.path() / Tutorial::kProgressFile);
    // A target is a function that is asked for its node, so one that returns null stands for a
    // screen that has gone.
    const Target gone = [] { return nullptr; };
    const Target screen = [this] { return &device().screen(); };
    int asides = 0;
    // The steps that have nothing to point at must be passed over, or the sequence would hang
    // before it reaches the wait for "Go". The listener has steps of its own, which run beside the
    // main ones.
    const TutorialSequence sequence{
        .steps = {addExtraSequenceListener("Aside", [&](Tutorial&) { ++asides; },
                                           {wait(50ms), setTutorialFlag("aside")}),
                  focusSpotlightOn(gone, {}), waitForInteractionWith(gone), addMovingHand(screen, screen),
                  showCharacter({}), shakeCharacter(), waitForEvent({"Go"}), removeHand(),
                  cancelExtraSequenceListener(), save("End")}};
    const auto tutorial =
        device().engine().stage().add<Tutorial>(game(), TutorialScript{{"introSequence", sequence}});
    tutorial->gameObject_start();

    device().wait(1s);
    game().notifications.notify("Aside");
    // Gives the listener's own steps time to pass their 50ms wait and set the flag, which the save
    // at the end must include.
    device().wait(1s);
    EXPECT_TRUE(tutorial->isRunningSequence());
    // "Go" runs the remaining steps to the end within the call, as no time passes before the
    // checks. The listener is cancelled among them, so the second "Aside" is not counted and the
    // total stays at 1.
    game().notifications.notify("Go");
    game().notifications.notify("Aside");
    EXPECT_FALSE(tutorial->isRunningSequence());
    EXPECT_EQ(asides, 1);
    EXPECT_THAT(folders.documents.read(Tutorial::kProgressFile), testing::HasSubstr(R"("aside":true)"));
}

} // namespace
} // namespace mw::game
