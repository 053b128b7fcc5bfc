#pragma once

#include "base/JsonFwd.h"
#include "base/Signal.h"
#include "game/Models/MagicBook/ContentMagicBookData.h"
#include "zmlibrary/storage/StorageServices.h"

#include <set>
#include <string>

namespace mw::game {

/// One page of the book.
struct BookPage {
    std::string chapterKey;
    /// Within the chapter, from 1.
    int pageIndex = 1;

    bool operator==(const BookPage&) const = default;
};

/// Keeps each chapter's two locks: the one that the story clears, and the one that a riddle does. They live
/// in the settings, and every change goes to the disk at once.
///
/// A key that the save doesn't know is never locked, and setting its locks does nothing.
class MagicBookManager {
public:
    /// Places in the book's lists, from 0.
    struct ChapterPlace {
        std::size_t section = 0;
        std::size_t chapter = 0;

        bool operator==(const ChapterPlace&) const = default;
    };

    /// Whatever the save lacks is seeded from the book, so chapters may be added by an update.
    MagicBookManager(const zm::StorageServices& services, ContentMagicBookData book);

    [[nodiscard]] const std::vector<SectionConfig>& sections() const { return book_.sectionConfigs; }

    /// The beginning of the book for a key that no chapter has.
    [[nodiscard]] ChapterPlace getSectionAndChapterIndexesByChapterKey(std::string_view chapterKey) const;
    /// Counts a section's pages from 0 through its chapters. Nothing beyond the last.
    [[nodiscard]] std::optional<BookPage>
    getChapterAndPageIndexByPageBuilderIndex(std::size_t sectionIndex, std::size_t pageBuilderIndex) const;

    [[nodiscard]] bool isChapterLockedByText(std::string_view chapterKey) const;
    /// The riddle that still locks the chapter.
    [[nodiscard]] std::optional<int> isChapterLockedByTrivia(std::string_view chapterKey) const;

    void setChapterLockedByText(std::string_view chapterKey, bool locked);
    /// Clears the story's lock until the end of the run, as for a step of a story played in memory; the
    /// settings never hear of it.
    void openForTheRun(std::string_view chapterKey);
    void setChapterLockedByTrivia(std::string_view chapterKey, std::optional<int> riddleId);

    /// With the chapter's key, each time one of its locks is cleared.
    Signal<std::string_view> onChapterUnlocked;

private:
    [[nodiscard]] const Json& locksOf(std::string_view chapterKey) const;
    void setLock(std::string_view chapterKey, const char* lock, const Json& value);

    const zm::StorageServices& services_;
    ContentMagicBookData book_;
    std::set<std::string, std::less<>> openedForTheRun_;
};

} // namespace mw::game
