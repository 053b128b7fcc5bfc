/*
 * Runs the wheel frame by frame: it ticks when the item at the focus changes, lets the base class
 * move the content, then has the loop gather its pages. The movedSinceRest_ flag links the frames
 * to the snap: it is copied when a snap starts and decides whether its end ticks.
 */
#include "game/Screens/ContentMagicBook/Trivia/LineMosaicSnapLoop.h"

namespace mw::game {

LineMosaicSnapLoop::LineMosaicSnapLoop(const zm::CoreServices& core, zm::ZMAudio& audio,
                                       zm::ScrollPagesCore& scrollPages, LineMosaicLoop& model, Config config)
    : LineMosaicSnapScroll(core, audio, scrollPages, model, std::move(config)), container_(scrollPages),
      loop_(model), lastTicked_(itemAtFocus()) {}

void LineMosaicSnapLoop::enterFrame() {
    // At zero velocity the exchange is skipped, so lastTicked_ stays as it was.
    if (const auto item = itemAtFocus(); velocity_ != 0 && std::exchange(lastTicked_, item) != item)
        playSnapSound();
    // The snap's own motion is left out, so that it can't pass for a turn of the wheel.
    if (toPos_ && !isSnapping() && (isDragging() || isAnimating()))
        movedSinceRest_ = true;

    const double before = contentCoord();
    LineMosaicSnapScroll::enterFrame();
    if (contentCoord() != before)
        loop_.gatherPages();
    else if (velocity_ == 0)
        movedSinceRest_ = false;
}

bool LineMosaicSnapLoop::ignoresTouches() const {
    const double window = loop_.config().maxScrollableSize - loop_.config().minScrollableSize;
    return isSnapping() || loop_.totalScrollableSize() - loop_.totalLimitedSize() <= window;
}

double LineMosaicSnapLoop::touchCoord(const TouchEvent& event) const {
    double rotation = 0;
    // The ancestors' rotations count too, so a drag is measured along the strip even when the
    // panel is tilted.
    for (const Node* node = &container_; node; node = node->parent())
        rotation += node->rotation();
    return loop_.along(Transform::compose({}, {1, 1}, -rotation).apply(event.position));
}

std::optional<std::size_t> LineMosaicSnapLoop::itemAtFocus() const {
    return loop_.getBuilderIndexForPosition(contentCoord());
}

void LineMosaicSnapLoop::onSnapCompleted() {
    if (ticksAfterSnap_)
        playSnapSound();
}

} // namespace mw::game
