/*
 * Tells where a chapter lies in the book and whether it is locked, with the settings as the one
 * home of the lasting locks. Construction fills in the entries that the save lacks. From then on
 * each query reads the settings anew, and both setters go through setLock, which writes the whole
 * object back before it signals. Openings for the run stay in memory and lift the text lock alone.
 */
#include "game/Managers/MagicBook/MagicBookManager.h"

#include "base/Json.h"
#include "zmlibrary/core/ZMNotification.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

namespace mw::game {
namespace {

constexpr const char* kTextLock = "lockedByText";
constexpr const char* kRiddleLock = "lockedByTrivia";

// No riddle is stored as false, the value that setLock takes for a cleared lock.
Json storedRiddleLock(std::optional<int> riddleId) {
    return riddleId ? Json(*riddleId) : Json(false);
}

} // namespace

MagicBookManager::MagicBookManager(const zm::StorageServices& services, ContentMagicBookData book)
    : services_(services), book_(std::move(book)) {
    const Json& stored = services.settings.read(book_.saveKey);
    // Entries that are already objects keep their locks, so progress outlives a change of the
    // book's defaults; a saved value of any other kind is replaced.
    Json save = stored.is_object() ? stored : Json::object();
    for (const SectionConfig& section : sections())
        for (const ChapterConfig& chapter : section.chapters)
            if (Json& locks = save[chapter.key]; !locks.is_object())
                locks = {{kTextLock, chapter.lockedByText},
                         {kRiddleLock, storedRiddleLock(chapter.lockedByTrivia)}};
    services.settings.write(book_.saveKey, save);
}

MagicBookManager::ChapterPlace
MagicBookManager::getSectionAndChapterIndexesByChapterKey(std::string_view chapterKey) const {
    for (std::size_t section = 0; section < sections().size(); ++section) {
        const auto& chapters = sections()[section].chapters;
        for (std::size_t chapter = 0; chapter < chapters.size(); ++chapter)
            if (chapters[chapter].key == chapterKey)
                return {section, chapter};
    }
    return {};
}

std::optional<BookPage>
MagicBookManager::getChapterAndPageIndexByPageBuilderIndex(std::size_t sectionIndex,
                                                           std::size_t pageBuilderIndex) const {
    // Counted from 1 here, to compare with page counts. With chapters of 3 and 4 pages, index 4
    // becomes 5, passes the first chapter and ends as page 2 of the second.
    int pageIndex = static_cast<int>(pageBuilderIndex) + 1;
    for (const ChapterConfig& chapter : sections().at(sectionIndex).chapters) {
        if (pageIndex <= chapter.pageCount())
            return BookPage{chapter.key, pageIndex};
        pageIndex -= chapter.pageCount();
    }
    return std::nullopt;
}

bool MagicBookManager::isChapterLockedByText(std::string_view chapterKey) const {
    // An opening for the run outweighs the saved lock, even one that is set afterwards.
    return !openedForTheRun_.contains(chapterKey) && boolAt(locksOf(chapterKey), kTextLock).value_or(false);
}

std::optional<int> MagicBookManager::isChapterLockedByTrivia(std::string_view chapterKey) const {
    return intAt(locksOf(chapterKey), kRiddleLock);
}

void MagicBookManager::setChapterLockedByText(std::string_view chapterKey, bool locked) {
    setLock(chapterKey, kTextLock, locked);
}

void MagicBookManager::openForTheRun(std::string_view chapterKey) {
    if (!isChapterLockedByText(chapterKey))
        return;
    // Noted before the signal, so that a listener who asks already finds the chapter open.
    openedForTheRun_.emplace(chapterKey);
    onChapterUnlocked.emit(chapterKey);
}

void MagicBookManager::setChapterLockedByTrivia(std::string_view chapterKey, std::optional<int> riddleId) {
    setLock(chapterKey, kRiddleLock, storedRiddleLock(riddleId));
}

const Json& MagicBookManager::locksOf(std::string_view chapterKey) const {
    return member(services_.settings.read(book_.saveKey), chapterKey);
}

void MagicBookManager::setLock(std::string_view chapterKey, const char* lock, const Json& value) {
    // Without this check, the assignment below would create an entry for an unknown key.
    if (!locksOf(chapterKey).is_object())
        return;
    Json save = services_.settings.read(book_.saveKey);
    save[std::string(chapterKey)][lock] = value;
    services_.settings.write(book_.saveKey, save);
    if (value == false)
        onChapterUnlocked.emit(chapterKey);
}

} // namespace mw::game
