/*
 * Checks the magic book through what a player sees and does: where it opens, how it comes back and
 * leaves, and how riddles are answered with the lettered wheels of the cryptex. The fixture opens
 * the book by a route, and its helpers turn pages, tap tabs and spell words by simulated touches.
 * Results are read from the texts on the screen, from the configuration of the current route, and
 * from the managers that hold locks, sounds and settings. The last test needs no game: it cuts
 * strings at their bold tags.
 */
#include "engine/render/Bitmap.h"
#include "game/Managers/MagicBook/MagicBookManager.h"
#include "game/Screens/ContentEntry/ContentEntry.h"
#include "game/Screens/ContentMagicBook/ContentMagicBook.h"
#include "game/Screens/ContentMagicBook/LayoutBuilders.h"
#include "game/Screens/ContentMagicBook/Trivia/Cryptex.h"
#include "game/Screens/ContentMagicBook/Trivia/CryptexCell.h"
#include "game/Screens/ContentMagicBook/Trivia/Trivia.h"
#include "game/Screens/ContentSettings/ContentSettings.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "support/analytics/TestAnalytics.h"
#include "support/app/GameTest.h"
#include "support/app/Reading.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

namespace mw::game {
namespace {

template <class T>
T* findIn(Node& node) {
    // The node itself is tried before its children, and children in their order, so the first
    // match in depth wins. Once one is found the remaining branches are not searched, and a tree
    // without a match gives null.
    T* found = dynamic_cast<T*>(&node);
    if (const Group* const group = node.asGroup())
        for (const auto& child : group->children())
            found = found ? found : findIn<T>(*child);
    return found;
}

class MagicBook : public test::GameTest {
protected:
    void open(MagicBookConfig config) {
        device().open(zm::Route::to<ContentMagicBook>(std::move(config)));
        device().frames(2);
    }

    /// Whether the string stands on the screen, and not on a page that waits beside it.
    bool shows(std::string_view key) {
        const std::string words = device().t(key);
        return std::ranges::any_of(device().texts(), [&](const Scene::ShownText& shown) {
            return shown.text == words && game().screen.bounds().contains(shown.center);
        });
    }

    BookPage rememberedPage() {
        // Taken from the configuration of the current route, which follows the page as the reader
        // leafs. A missing key reads as an empty string and a missing page as 1, since pages count
        // from 1.
        const auto& config = device().screen().route().config<MagicBookConfig>();
        return {config.chapterKey.value_or(""), config.pageIndex.value_or(1)};
    }

    void leaf(double pages) {
        // One page forward is a drag of 100 to the left, from 160 to 60; a negative count drags to
        // the right and leafs back.
        device().drag({160, 150}, {160 - 100 * pages, 150});
        device().settle();
    }

    void tapTab(std::size_t section) {
        device().tap(device().screen<ContentMagicBook>().tab(section));
        device().settle();
    }

    /// Turns each wheel by hand, taking it by its upper half.
    void spell(std::string_view word) {
        constexpr double kValueHeight = 34;
        const auto& wheels = findIn<Cryptex>(device().screen())->wheels();
        // A fatal assertion leaves only this helper, so a test that calls it goes on after a
        // failure here.
        ASSERT_EQ(wheels.size(), word.size());
        for (std::size_t index = 0; index < word.size(); ++index) {
            const Vec2 from = wheels[index]->localToContent({0, -20});
            // Each value is 34 high, and the distance is the difference between two letters. A
            // wheel that shows A and has to reach F gives 34 * (65 - 70) = -170, so the finger
            // moves up by five values.
            const Vec2 to = from + Vec2{0, kValueHeight * (wheels[index]->getCurrentValue() - word[index])};
            device().down(from);
            device().move(to);
            // The second move goes nowhere, so the finger is at rest when it lifts.
            device().move(to);
            device().up(to);
        }
        device().settle();
    }

    void submit() { device().tapText(device().t("TriviaSubmitButtonLabel")); }

    /// The chapter has two pages and the riddle "Multiplies".
    void openRiddle() {
        // Only the lock by text is lifted. The one by trivia stays, and puts the riddle on the
        // page.
        game().magicBook.setChapterLockedByText("Umbrae", false);
        open({.chapterKey = "Umbrae"});
    }
};

TEST_F(MagicBook, OpensAtThePageAskedForOrAtTheStartOfItsSection) {
    // These chapters lose both of their locks, so that their own pages can show. Fairygrass3 is
    // left out on purpose, for the last case below.
    for (const char* key : {"ProtectioScru", "RepellenNavittis", "Fairygrass1", "Fairygrass2"}) {
        game().magicBook.setChapterLockedByText(key, false);
        game().magicBook.setChapterLockedByTrivia(key, std::nullopt);
    }
    // An unknown key falls back to the first page of the book, even when a page is asked for.
    // Fairygrass2 has no page 3, so that request lands on Fairygrass1, the start of its section. A
    // chapter that is still locked shows its locked page.
    const std::pair<MagicBookConfig, const char*> cases[] = {
        {{}, "MagicBookSpellsProtectioScruTitle"},
        {{.chapterKey = "Unheard of", .pageIndex = 2}, "MagicBookSpellsProtectioScruTitle"},
        {{.chapterKey = "RepellenNavittis"}, "MagicBookSpellsRepellenNavittisTitle"},
        {{.chapterKey = "Fairygrass2", .pageIndex = 2}, "MagicBookHistoryFairygrass2TextPage2"},
        {{.chapterKey = "Fairygrass2", .pageIndex = 3}, "MagicBookHistoryFairygrass1Title"},
        {{.chapterKey = "Fairygrass3", .pageIndex = 2}, "MagicBookPageLockedDescription"},
    };
    for (const auto& [config, expected] : cases) {
        open(config);
        EXPECT_TRUE(shows(expected)) << expected;
    }
}

TEST_F(MagicBook, ComesBackFromTheSettingsToThePageThatWasShownWithItsMusicPlayingOnce) {
    open({});
    tapTab(2);
    EXPECT_TRUE(shows("MagicBookSectionPlants"));
    EXPECT_EQ(rememberedPage(), (BookPage{"Marigold", 1}));
    for (const double pages : {-1, 1, 1, 1})
        leaf(pages);
    // Tapping the tab of the section that is already open keeps the page: a jump to the start of
    // the section would give Marigold again.
    tapTab(2);
    EXPECT_EQ(rememberedPage(), (BookPage{"Chamomile", 1}));

    device().tap({70, 25});
    device().settle();
    ASSERT_EQ(device().screenPath(), paths::kSettings);
    EXPECT_TRUE(game().audio.isPlaying(sounds::MagicBookTheme));
    device().back();
    device().wait(3s);
    EXPECT_TRUE(shows("MagicBookPlantsChamomileTitle"));
    // The answer tells how many channels were playing the theme. Two would mean that the return
    // from the settings had started it again over the one that never stopped.
    EXPECT_EQ(game().audio.stopSound(sounds::MagicBookTheme).channels, 1);
}

TEST_F(MagicBook, LeavesInSilenceForItsOpenerOrForHome) {
    // With a return route the back key leads to that screen. The second half opens the book
    // without one, and the button in the corner leads home. The theme has to be silent after both.
    open({.returnRoute = zm::Route::to<ContentSettings>()});
    device().wait(800ms);
    device().back();
    device().wait(2s);
    EXPECT_EQ(device().screenPath(), paths::kSettings);
    EXPECT_FALSE(game().audio.isPlaying(sounds::MagicBookTheme));

    open({});
    device().wait(2s);
    EXPECT_TRUE(game().audio.isPlaying(sounds::MagicBookTheme));
    device().tap({25, 25});
    device().settle();
    EXPECT_EQ(device().screenPath(), paths::kHome);
    EXPECT_FALSE(game().audio.isPlaying(sounds::MagicBookTheme));
}

TEST_F(MagicBook, ARiddleCountsWrongAnswersAndOpensItsChapterForGoodOnTheRightOne) {
    test::RecordingTracker* tracker = nullptr;
    // The hook receives the new engine, and the tracker is put into it there. The pointer is last
    // read before the second restart, which replaces that engine.
    restart({}, [&](Engine& engine) { tracker = &test::RecordingTracker::installIn(engine); });
    openRiddle();
    // The riddle covers the second page of the chapter as well. The test leafs back to answer it
    // on the first.
    leaf(1);
    EXPECT_TRUE(shows("MagicBookOverlayTriviaDescription"));
    leaf(-1);

    spell("FIRS");
    const Cryptex& cryptex = *findIn<Cryptex>(device().screen());
    // The second wrong answer comes three frames after the first, while the wheels still shake.
    // Both must count, and the wheels must end at exactly 0, so the shakes may not add up to a
    // lasting shift.
    submit();
    device().frames(3);
    submit();
    device().frames(3);
    EXPECT_GT(cryptex.x(), 0);
    device().keepShot("riddle-wrong");
    device().settle();
    EXPECT_EQ(cryptex.x(), 0);

    spell("FIRE");
    submit();
    device().wait(400ms);
    device().keepShot("riddle-right");
    // From the right answer on, the back key and the tabs must do nothing. Either would otherwise
    // leave the page in the middle of the flash, before the chapter is unlocked.
    device().back();
    tapTab(0);
    EXPECT_EQ(device().colorAt({5, 5}), kWhite);
    EXPECT_TRUE(game().magicBook.isChapterLockedByTrivia("Umbrae"));
    device().wait(700ms);
    device().keepShot("riddle-solved");
    // The page shows through the flash as it fades, before the chapter opens.
    EXPECT_TRUE(shows("MagicBookFamiliesUmbraeTitle"));
    EXPECT_TRUE(game().magicBook.isChapterLockedByTrivia("Umbrae"));
    device().settle();

    EXPECT_TRUE(shows("MagicBookFamiliesUmbraeTitle"));
    EXPECT_FALSE(findIn<Cryptex>(device().screen()));
    // One right answer opens the whole chapter, so its second page is now free of the riddle too.
    leaf(1);
    EXPECT_EQ(rememberedPage(), (BookPage{"Umbrae", 2}));
    EXPECT_FALSE(shows("MagicBookOverlayTriviaDescription"));
    // The number at the end is the count of wrong answers given before the right one: FIRS was
    // submitted twice.
    const zm::EventHit solved{"Magic Book", "Solved Enigma", "TriviaQuestionMultiplies - Umbrae", 2};
    EXPECT_THAT(tracker->eventsOf("Magic Book"), testing::ElementsAre(solved));

    // A new start shows that both the opened lock and the count of failures were stored, and not
    // just held in memory.
    restart();
    EXPECT_FALSE(game().magicBook.isChapterLockedByTrivia("Umbrae"));
    EXPECT_EQ(game().settings.read("TriedAndFailedTriviaQuestionMultiplies", 0), 2);
}

/// The second day, which either choice of the first leads to, unlocks the butterflies and their riddle.
TEST_F(MagicBook, ARiddleThatTheStoryUnlocksIsReachedFromItsBannerAndSolvedThere) {
    game().settings.write(kReadCount, 1);
    device().open(zm::Route::to<ContentEntry>({1}));
    device().settle();
    test::choose(device(), "Climb down and own up");
    device().tapText(device().t("EntryNextEntry"));
    device().wait(2s);
    const std::string banner = device().t("EntryNotificationBannerBook");
    // The limit of 20 drags ends the loop if the banner never comes, and the assertion after it
    // then reports the failure.
    for (int drags = 0; drags < 20 && !device().findText(banner); ++drags)
        test::readOn(device());
    // A garment's banner comes first, and the book's once it has gone.
    ASSERT_TRUE(device().waitUntil([&] { return device().findText(banner).has_value(); }, 15s));
    device().wait(500ms);
    device().tapText(banner);
    device().wait(2s);

    ASSERT_EQ(device().screenPath(), paths::kMagicBook);
    EXPECT_EQ(rememberedPage(), (BookPage{"LightButterflies", 1}));
    ASSERT_TRUE(findIn<Cryptex>(device().screen()));
    // The answer is looked up in the language in force, so it needs no change when the texts do.
    spell(device().t("TriviaAnswerWhichNumber"));
    device().keepShot("unlocked-riddle");
    submit();
    device().wait(3s);
    device().keepShot("unlocked-riddle-solved");
    EXPECT_FALSE(findIn<Cryptex>(device().screen()));
    EXPECT_FALSE(game().magicBook.isChapterLockedByTrivia("LightButterflies"));
    leaf(1);
    EXPECT_FALSE(shows("MagicBookOverlayTriviaDescription"));
}

/// What a riddle's plate covers is not drawn, and its pictures are not read: drawn, it would change no pixel
/// of any riddle's page.
TEST_F(MagicBook, ARiddlesPageLooksTheSameWithoutWhatItsPlateCovers) {
    int riddles = 0;
    for (const SectionConfig& section : game().magicBook.sections())
        for (const ChapterConfig& chapter : section.chapters) {
            // With the lock by text lifted, a chapter that is still locked has a riddle. The
            // others are skipped.
            game().magicBook.setChapterLockedByText(chapter.key, false);
            if (!game().magicBook.isChapterLockedByTrivia(chapter.key))
                continue;
            ++riddles;
            open({.chapterKey = chapter.key});
            const Node* const riddle = findIn<Trivia>(device().screen());
            ASSERT_TRUE(riddle) << chapter.key;
            const Bitmap drawn = device().screenshot();
            // Everything beside the riddle is made visible, including what the page had hidden.
            // The second picture must then match the first byte for byte, which holds only if the
            // plate hides all of it.
            for (const auto& item : riddle->parent()->children())
                item->setVisible(true);
            EXPECT_TRUE(device().screenshot().bytes == drawn.bytes) << chapter.key;
        }
    // Without this, a book in which no riddle was found would pass, as the loop would have
    // compared nothing.
    EXPECT_GE(riddles, 2);
}

TEST_F(MagicBook, ARiddleThatIsStoppedInItsFlashLeavesNothingLocked) {
    restart({.device = {.locale = "pt-BR"}});
    openRiddle();
    spell("FOGO");
    submit();
    // This stops within the flash, while the back key is locked. Opening the book afresh then
    // replaces the screen before it can end the flash itself, so the lock and the white must go
    // with it.
    device().wait(1400ms);
    ASSERT_TRUE(game().backKey.isLocked());

    open({});
    EXPECT_FALSE(game().backKey.isLocked());
    EXPECT_NE(device().colorAt({5, 5}), kWhite);
    tapTab(1);
    EXPECT_TRUE(shows("MagicBookSectionPotions"));
}

TEST(LayoutBuilders, CutsATextAtItsBoldRuns) {
    // Spaces at the ends of a run are cut but a line break stays: " three\n" becomes "three\n".
    // Tags do not nest, so the first </b> ends a run and a <b> within it is plain text. A closing
    // tag without an opening one, an opening one that is never closed, and tags in capitals are
    // plain text as well. An empty pair still gives an empty bold run.
    const std::pair<const char*, std::vector<LayoutBuilders::Paragraph>> cases[] = {
        {" one <b> two </b> three\n", {{"one"}, {"two", true}, {"three\n"}}},
        {"<b>one</b> <b></b>", {{"one", true}, {""}, {"", true}}},
        {"one</b> <b>two <B>three</B>", {{"one</b> <b>two <B>three</B>"}}},
        {"<b>one<b>two</b>three</b>", {{"one<b>two", true}, {"three</b>"}}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(LayoutBuilders::splitBoldRuns(text), expected) << text;
}

} // namespace
} // namespace mw::game
