/*
 * Keeps one page in focus and slides the content to it when a drag ends or the focus changes.
 * Drags and slides leave their target in toPos_, and enterFrame applies it; a target applied
 * without an animation also requests a snap. That snap waits until neither a finger nor a move
 * holds the content.
 */
#include "zmlibrary/controls/scroll/LineSnapScroll.h"

#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMTouchLocker.h"

namespace mw::zm {
namespace {

constexpr double kLongestIdleSwipe = 50;

} // namespace

LineSnapScroll::LineSnapScroll(const CoreServices& core, ZMAudio& audio, ScrollPagesCore& scrollPages,
                               LineMosaic& model, Config config)
    : ScrollController(core, audio, scrollPages, model,
                       {.scrollSize = config.scrollSize, .onEnterFrame = std::move(config.onEnterFrame)}),
      snapSound_(std::move(config.snapSound)), focusedIndex_(config.focusedIndex) {}

void LineSnapScroll::focusOnItem(std::ptrdiff_t index) {
    // With three pages, 5 becomes 2 and -1 becomes 0; in an empty list the outer max still gives
    // 0.
    const std::size_t wanted =
        std::max<std::ptrdiff_t>(0, std::min(index, std::ssize(model_.builders()) - 1));
    if (std::exchange(focusedIndex_, wanted) != wanted)
        needsSnap_ = true;
}

void LineSnapScroll::snap() {
    needsSnap_ = false;
    if (snapSound_)
        audio_.playSound(*snapSound_);
    const double coord = focusCoord();
    moveToPosition({.pos = coord,
                    .easing = easing::inOutSine,
                    .onComplete =
                        [this, coord] {
                            ZMTouchLocker::unlockTouch(touchGroup());
                            // A target left here would make the next frame, no longer animating,
                            // request yet another snap.
                            toPos_.reset();
                            placeContent(coord);
                        },
                    .onCancel = [this] { ZMTouchLocker::unlockTouch(touchGroup()); }});
    ZMTouchLocker::lockLocalTouch(touchGroup());
}

void LineSnapScroll::enterFrame() {
    if (const std::optional<double> target = toPos_) {
        if (!isAnimating()) {
            needsSnap_ = true;
            toPos_.reset();
        }
        placeContent(*target);
        report();
    }
    if (needsSnap_ && !isDragging() && !isAnimating() && !gameObject_isDead())
        snap();
}

void LineSnapScroll::onDragEnded(std::optional<double> way) {
    toPos_.reset();
    // From page 1, a way of -60 leads to page 2 and 60 to page 0. At -30 the focus stays, and the
    // frames of the drag have already requested the slide back.
    if (way && std::abs(*way) > kLongestIdleSwipe)
        focusOnItem(static_cast<std::ptrdiff_t>(focusedIndex_) + (*way > 0 ? -1 : 1));
}

void LineSnapScroll::onStart() {
    ScrollController::onStart();
    needsSnap_ = false;
    toPos_.reset();
    placeContent(focusCoord());
}

double LineSnapScroll::focusCoord() {
    if (model_.builders().empty())
        return 0;
    // Pages may have been removed since the index was set. The list isn't empty here, so the
    // subtraction can't wrap.
    focusedIndex_ = std::min(focusedIndex_, model_.builders().size() - 1);
    return -nearEdgeOf(focusedIndex_).scrollCoord;
}

} // namespace mw::zm
