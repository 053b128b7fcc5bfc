/*
 * Lines up one builder for each page of a section's chapters and gives them to a horizontal pager
 * that snaps from page to page. On each frame followFocus() compares the focused index with the
 * last one, and announces a change to the selections signal with a swipe sound. The index of a
 * builder is also the key by which the book's manager finds chapter and page, so both must count
 * pages in the same order.
 */
#include "game/Screens/ContentMagicBook/Section.h"

#include "game/Managers/MagicBook/MagicBookManager.h"
#include "game/Screens/ContentMagicBook/Page.h"
#include "game/Screens/ContentMagicBook/Seal.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/core/ZMNotification.h"
#include "zmlibrary/stage/ZMAudio.h"

namespace mw::game {
namespace {

namespace styles = ContentMagicBookStylesheet;

std::shared_ptr<Node> newPage(const BookServices& book, const ChapterConfig& chapter, int pageIndex) {
    std::shared_ptr<Node> page;
    if (book.magicBook.isChapterLockedByText(chapter.key))
        page = std::make_shared<PageLocked>(book.services);
    else
        page = std::make_shared<Page>(book, chapter, pageIndex);
    // On a screen 450 high the scale is (450 - 105) / 388, about 0.89; from 493 on it stays at 1.
    page->setScale(
        std::min(1.0, (book.services.screen.screenHeight - styles::kRoomForBars) / styles::kPageSize.height));
    return page;
}

} // namespace

Section::Section(const BookServices& book, const Config& config, PageSelections& selections)
    : ZMGameObject(book.services), book_(book), selections_(selections), sectionIndex_(config.sectionIndex) {
    const zm::ZMScreenDimensions& screen = book.services.screen;
    const auto& chapters = book.magicBook.sections().at(sectionIndex_).chapters;

    std::vector<zm::PageBuilder> builders;
    std::size_t focused = 0;
    for (std::size_t chapterIndex = 0; chapterIndex < chapters.size(); ++chapterIndex) {
        const ChapterConfig& chapter = chapters[chapterIndex];
        for (int page = 1; page <= chapter.pageCount(); ++page) {
            // With chapters of 3 and 2 pages, page 2 of the second chapter has builder 4. Without
            // a match the focus stays at 0.
            if (chapterIndex == config.chapterIndex && page == config.pageIndex)
                focused = builders.size();
            // The builder holds the chapter by reference, so the manager's sections must stay in
            // place while pages can still be built.
            builders.push_back({.scrollSize = {screen.screenWidth, screen.screenHeight},
                                .build = [book, &chapter, page] { return newPage(book, chapter, page); }});
        }
    }
    announce(0);

    pager_ = gameObject_insert(add<zm::ScrollPages<zm::LineSnapScroll>>(
        book.services, book.services.audio,
        zm::LineMosaic::Config{.scrollableCoord = zm::Axis::X,
                               .maxLimitedSize = screen.screenHeight,
                               .minScrollableSize = screen.screenLeft,
                               .maxScrollableSize = screen.screenRight},
        zm::LineSnapScroll::Config{.scrollSize = screen.screenWidth,
                                   .focusedIndex = focused,
                                   .onEnterFrame = [this](const zm::ScrollReport&) { followFocus(); }}));
    pager_->setPosition(screen.screenLeft, config.y - screen.screenHeight / 2);
    for (zm::PageBuilder& builder : builders)
        pager_->model().insertBuilder(std::move(builder));
}

void Section::followFocus() {
    const std::size_t focused = pager_->controller().focusedIndex();
    // At first followed_ is empty and equals no index, so the opening frame counts as a change and
    // announces the page really shown.
    if (std::exchange(followed_, focused) == focused)
        return;
    announce(focused);
    book_.services.audio.playSound(sounds::Swipe);
}

void Section::announce(std::size_t pageBuilderIndex) {
    // value() throws if the index belongs to no page.
    selections_.emit(
        book_.magicBook.getChapterAndPageIndexByPageBuilderIndex(sectionIndex_, pageBuilderIndex).value());
}

} // namespace mw::game
