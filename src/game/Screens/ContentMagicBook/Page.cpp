/*
 * Builds a page in layers: the paper, the layout from LayoutBuilders, and, while a riddle locks
 * the chapter, an overlay on top. The first page gets the riddle itself and the others a notice.
 * Solving the riddle clears the chapter's lock in the book's manager, and the manager's unlock
 * signal is what makes a page drop its overlay.
 */
#include "game/Screens/ContentMagicBook/Page.h"

#include "game/Managers/MagicBook/MagicBookManager.h"
#include "game/Screens/ContentMagicBook/LayoutBuilders.h"
#include "game/Screens/ContentMagicBook/Trivia/Trivia.h"
#include "zmlibrary/core/ZMNotification.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {

Page::Page(const BookServices& book, const ChapterConfig& chapter, int pageIndex)
    : ZMGameObject(book.services), book_(book), chapterKey_(chapter.key) {
    insert(book.services.style.newImage(ContentMagicBookStylesheet::imageStyle(chapter.background)));
    layout_ = insert(LayoutBuilders::build(book.services, chapter, pageIndex));
    // A layout is a game object only if something on it moves, so the link is made only then.
    if (auto* const moving = dynamic_cast<ZMGameObject*>(layout_.get()))
        gameObject_insert(*moving);
    if (const auto riddleId = book.magicBook.isChapterLockedByTrivia(chapter.key))
        addOverlay(chapter, pageIndex, *riddleId);
}

void Page::onStart() {
    whileAlive(book_.magicBook.onChapterUnlocked.connect([this](std::string_view chapterKey) {
        if (chapterKey == chapterKey_)
            removeOverlay();
    }));
}

void Page::addOverlay(const ChapterConfig& chapter, int pageIndex, int riddleId) {
    const auto paper = chapter.background == "BackgroundLight" ? Seal::Paper::Light : Seal::Paper::Dark;
    // Runs long after the constructor, so it uses the page's own copy of the key and not the
    // chapter reference.
    const auto unlock = [this] { book_.magicBook.setChapterLockedByTrivia(chapterKey_, std::nullopt); };
    if (pageIndex == 1) {
        // The riddle's plate hides all of the page but its paper, whose pictures needn't be read or drawn
        // until the riddle vanishes from over them.
        layout_->setVisible(false);
        overlay_ = add<Trivia>(book_.services, book_.mainStack,
                               Trivia::Config{.id = riddleId,
                                              .paper = paper,
                                              .chapterKey = chapterKey_,
                                              .onVanished = [this] { layout_->setVisible(true); },
                                              .onSuccess = unlock});
    } else
        overlay_ = add<OverlayTrivia>(book_.services, book_.services.style, book_.services.i18n, paper);
    gameObject_insert(*overlay_);
}

void Page::removeOverlay() {
    layout_->setVisible(true);
    // Emptying the member first makes a repeated call harmless, while the local pointer keeps the
    // overlay alive until it is stopped and taken off the page.
    if (const auto overlay = std::exchange(overlay_, nullptr)) {
        overlay->gameObject_removeSelf();
        overlay->gameObject_stop();
        overlay->removeSelf();
    }
}

} // namespace mw::game
