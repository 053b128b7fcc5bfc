/*
 * Tests the chapter locks of a MagicBookManager and its way from pages to chapters, on a book of
 * three chapters. The locks start from the book's configuration and are saved in the settings
 * under the book's name, where a later manager over the same folders finds them. A saved lock then
 * outranks the configured one, and clearing a lock is announced through onChapterUnlocked.
 */
#include "game/Managers/MagicBook/MagicBookManager.h"

#include "base/Json.h"
#include "support/storage/TestStorage.h"
#include "zmlibrary/core/ZMNotification.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

#include <gmock/gmock.h>

namespace mw::game {
namespace {

// Section 0 holds Open. Section 1 holds Told, with two pages, and Both, with one page and both
// kinds of lock.
ContentMagicBookData smallBook() {
    const ChapterConfig open{.key = "Open", .layoutConfig = {.textsByPage = {"a"}}};
    const ChapterConfig told{
        .key = "Told", .lockedByText = true, .layoutConfig = {.textsByPage = {"a", "b"}}};
    const ChapterConfig both{
        .key = "Both", .lockedByText = true, .lockedByTrivia = 4, .layoutConfig = {.textsByPage = {"a"}}};
    return {"Locks", {{.chapters = {open}}, {.chapters = {told, both}}}};
}

TEST(MagicBookManager, KeepsUnlocksThroughAKillAndSeedsChaptersThatAnUpdateAdds) {
    const test::TestFolders folders;
    {
        // The inner block ends this device and manager before the second pair opens the same
        // folders.
        const test::TestStorage device(folders);
        MagicBookManager book(device.services(), smallBook());
        // Building the manager is enough to save the locks. A missing trivia lock is stored as
        // false, a present one as its number.
        EXPECT_EQ(device.services().settings.read("Locks"), Json::parse(R"({
            "Open": {"lockedByText": false, "lockedByTrivia": false},
            "Told": {"lockedByText": true, "lockedByTrivia": false},
            "Both": {"lockedByText": true, "lockedByTrivia": 4}})"));
        book.setChapterLockedByText("Both", false);
    }

    ContentMagicBookData updated = smallBook();
    // Added to section 0, ahead of the saved chapters of section 1, which shows that locks are
    // found by key and not by position.
    updated.sectionConfigs[0].chapters.push_back({.key = "New", .lockedByText = true, .lockedByTrivia = 7});
    const test::TestStorage device(folders);
    const MagicBookManager book(device.services(), updated);
    // The configuration still locks it, so false can only come from the saved settings.
    EXPECT_FALSE(book.isChapterLockedByText("Both"));
    EXPECT_EQ(book.isChapterLockedByTrivia("Both"), 4);
    EXPECT_TRUE(book.isChapterLockedByText("Told"));
    EXPECT_TRUE(book.isChapterLockedByText("New"));
    EXPECT_EQ(book.isChapterLockedByTrivia("New"), 7);
}

TEST(MagicBookManager, AnnouncesEveryClearingOfALockAndNothingElse) {
    const test::TestFolders folders;
    const test::TestStorage device(folders);
    MagicBookManager book(device.services(), smallBook());
    std::vector<std::string> announced;
    // The key arrives as a view, so it is copied into a string to outlast the call.
    const Subscription listening = book.onChapterUnlocked.connect(
        [&](std::string_view chapterKey) { announced.emplace_back(chapterKey); });

    // Open was never locked, yet clearing its text lock is announced all the same. Setting a lock,
    // as the next two calls do, is not.
    book.setChapterLockedByText("Open", false);
    book.setChapterLockedByText("Open", true);
    book.setChapterLockedByTrivia("Told", 2);
    // Clearing one of two locks is announced although the text lock still holds, so a listener
    // must not take the chapter for open.
    book.setChapterLockedByTrivia("Both", std::nullopt);
    // An unknown key is ignored: nothing is announced, and it goes on reading as unlocked.
    book.setChapterLockedByText("Unheard of", false);

    EXPECT_THAT(announced, testing::ElementsAre("Open", "Both"));
    EXPECT_TRUE(book.isChapterLockedByText("Both"));
    EXPECT_FALSE(book.isChapterLockedByTrivia("Both"));
    EXPECT_FALSE(book.isChapterLockedByText("Unheard of"));
}

TEST(MagicBookManager, FindsChaptersAndCountsPagesThroughThem) {
    const test::TestFolders folders;
    const test::TestStorage device(folders);
    const MagicBookManager book(device.services(), smallBook());

    using Place = MagicBookManager::ChapterPlace;
    EXPECT_EQ(book.getSectionAndChapterIndexesByChapterKey("Both"), (Place{1, 1}));
    // An unknown key gives the place of the first chapter, so the result does not tell the two
    // apart.
    EXPECT_EQ(book.getSectionAndChapterIndexesByChapterKey("Unheard of"), (Place{0, 0}));
    // Page indexes count from 0 through a whole section, while the page in the result counts from
    // 1. Index 1 is Told's second page; index 2 is past its two pages and becomes Both's first;
    // index 3 is past the end and gives nothing.
    EXPECT_EQ(book.getChapterAndPageIndexByPageBuilderIndex(1, 1), (BookPage{"Told", 2}));
    EXPECT_EQ(book.getChapterAndPageIndexByPageBuilderIndex(1, 2), (BookPage{"Both", 1}));
    EXPECT_FALSE(book.getChapterAndPageIndexByPageBuilderIndex(1, 3));
}

} // namespace
} // namespace mw::game
