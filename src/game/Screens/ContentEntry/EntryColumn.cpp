/*
 * Stacks blocks in a scroll view, each new one starting where the last one ends. The column's
 * height is worked out afresh from the last block, so it follows that block's buttons as they come
 * and go. The headroom must therefore be set before the first `addText`, and `fitContent` called
 * again after blocks or buttons change.
 */
#include "game/Screens/ContentEntry/EntryColumn.h"

#include "zmlibrary/core/ZMScreenDimensions.h"

namespace mw::game {

EntryColumn::EntryColumn(const zm::SkeletonServices& services, const GameDB& story, double top,
                         double overhang)
    : ZMGameObject(services), services_(services), story_(story), overhang_(overhang),
      scrollView_(add<ScrollView>(
          services.engine, ScrollView::Options{.placement = {.left = services.screen.screenLeft, .top = top},
                                               .size = {services.screen.screenWidth,
                                                        services.screen.screenBottom + overhang - top},
                                               .scrollHeight = 0,
                                               .horizontalScrollDisabled = true,
                                               .hideBackground = true})) {}

EntryBlock& EntryColumn::addText(const EntryBlock::Config& config, std::function<void()> onShowText) {
    const auto block = gameObject_insert(content().add<EntryBlock>(services_, story_, *scrollView_, config));
    // Must precede the `push_back`, since `columnHeight` measures from the last block in the list.
    block->setPosition(services_.screen.screenWidth / 2, columnHeight());
    blocks_.push_back(block);
    transitionFrom(*block, {.time = 500ms, .alpha = 0, .onComplete = std::move(onShowText)});
    return *block;
}

void EntryColumn::removeAfter(const EntryBlock& block) {
    // `block` must belong to this column, or the loop would run past the first block.
    for (; &last() != &block; blocks_.pop_back()) {
        last().gameObject_stop();
        last().removeSelf();
    }
}

void EntryColumn::fitContent() {
    // The view reaches `overhang_` below the screen's foot; without the same addition here, the
    // end of the column could not be scrolled up into sight.
    scrollView_->setScrollHeight(columnHeight() + overhang_);
}

void EntryColumn::scrollToBottom() {
    // The view keeps an offset within the content's reach.
    scrollTo({.y = -columnHeight(), .time = 400ms});
}

void EntryColumn::fadeTo(double alpha) {
    transitionTo(content(), {.time = 200ms, .alpha = alpha}, "fade");
}

double EntryColumn::columnHeight() const {
    return blocks_.empty() ? headroom_ : last().y() + last().blockHeight();
}

} // namespace mw::game
