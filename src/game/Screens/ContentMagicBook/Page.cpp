#include "game/Screens/ContentMagicBook/Page.h"

#include "game/Managers/MagicBook/MagicBookManager.h"
#include "game/Screens/ContentMagicBook/LayoutBuilders.h"
#include "game/Screens/ContentMagicBook/Trivia/Trivia.h"
#include "zmlibrary/core/ZMNotification.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {

Page::Page(const GameServices& game, const ChapterConfig& chapter, int pageIndex)
    : ZMGameObject(game), game_(game), chapterKey_(chapter.key) {
    insert(game.style.newImage(ContentMagicBookStylesheet::imageStyle(chapter.background)));
    const auto layout = insert(LayoutBuilders::build(game, chapter, pageIndex));
    if (auto* const moving = dynamic_cast<ZMGameObject*>(layout.get()))
        gameObject_insert(*moving);
    if (const auto riddleId = game.magicBook.isChapterLockedByTrivia(chapter.key))
        addOverlay(chapter, pageIndex, *riddleId);
}

void Page::onStart() {
    whileAlive(game_.notifications.registerListener({kMagicBookChapterUnlock, chapterKey_},
                                                    [this] { removeOverlay(); }));
}

void Page::addOverlay(const ChapterConfig& chapter, int pageIndex, int riddleId) {
    const auto paper = chapter.background == "BackgroundLight" ? Seal::Paper::Light : Seal::Paper::Dark;
    const auto unlock = [this] { game_.magicBook.setChapterLockedByTrivia(chapterKey_, std::nullopt); };
    if (pageIndex == 1)
        overlay_ = add<Trivia>(
            game_,
            Trivia::Config{.id = riddleId, .paper = paper, .chapterKey = chapterKey_, .onSuccess = unlock});
    else
        overlay_ = add<OverlayTrivia>(game_, paper);
    gameObject_insert(*overlay_);
}

void Page::removeOverlay() {
    if (const auto overlay = std::exchange(overlay_, nullptr)) {
        overlay->gameObject_removeSelf();
        overlay->gameObject_stop();
        overlay->removeSelf();
    }
}

} // namespace mw::game
