/*
 * Extends the glide with soft ends and a snap to the nearest line. Each frame either places the
 * content, shortened by limited when it is past an end, or, once it rests, calls snap for the item
 * at the focus. While snapping_ is set, touches are ignored and the animation's coordinates are
 * placed as they are.
 */
#include "zmlibrary/controls/scroll/LineMosaicSnapScroll.h"

#include "zmlibrary/stage/ZMAudio.h"

namespace mw::zm {
namespace {

/// How far the content shows past an end that it was dragged this far past.
double overshoot(double distance) {
    // Being dragged 25 past an end shows as 10, and 100 as 20.
    return 2 * std::sqrt(distance);
}

} // namespace

LineMosaicSnapScroll::LineMosaicSnapScroll(const CoreServices& core, ZMAudio& audio,
                                           ScrollPagesCore& scrollPages, LineMosaic& model, Config config)
    : GlidingController(core, audio, scrollPages, model,
                        {config.scrollSize, config.touchAreaOffset, config.onEnterFrame},
                        config.startPosition),
      config_(std::move(config)), focusedIndex_(config_.focusedIndex) {}

void LineMosaicSnapScroll::focusOnItem(std::ptrdiff_t index) {
    if (snapping_ || model_.builders().empty())
        return;
    const std::size_t wanted = std::clamp<std::ptrdiff_t>(index, 0, std::ssize(model_.builders()) - 1);
    // The index is recorded before the snap, which may still move it away from the ends by
    // focusOffset.
    if (std::exchange(focusedIndex_, wanted) != wanted)
        snap(wanted);
}

LineMosaic::Target LineMosaicSnapScroll::getPositionOfBuilderInModel(std::size_t index) const {
    return model_.getTargetPositionForBuilder(*model_.builders().at(index));
}

void LineMosaicSnapScroll::enterFrame() {
    const std::optional<double> target = snapping_ ? toPos_ : glide();
    if (takesEffect(target)) {
        if (!isAnimating())
            toPos_.reset();
        // A snap starts from where an overshoot shows, which must not be shortened a second time.
        placeContent(snapping_ ? *target : limited(*target));
        report();
    } else if (target && velocity_ == 0) {
        // Reached in resting frames, also after a finished snap; snap then returns early because
        // the content is already in place.
        snap(itemAtFocus());
    }
}

// Ten lines of one page, 100 long, with a focusOffset of 1 and a borderOffset of 20, give bounds
// of -120 and -880. A target of -95 is 25 past the near one and becomes -110.
double LineMosaicSnapScroll::limited(double target) {
    const auto& builders = model_.builders();
    double nearBound = -config_.borderOffset;
    double farBound = config_.borderOffset - model_.totalScrollableSize();
    for (std::size_t i = 0; i < std::min(config_.focusOffset, builders.size()); ++i) {
        nearBound -= model_.along(builders[i]->scrollSize);
        farBound += model_.along(builders[builders.size() - 1 - i]->scrollSize);
    }
    if (target > farBound && target <= nearBound)
        return target;
    // With no velocity left, the next frame without a drag finds the content at rest and snaps it
    // back.
    velocity_ = 0;
    return target <= farBound ? farBound - overshoot(farBound - target)
                              : nearBound + overshoot(target - nearBound);
}

std::optional<std::size_t> LineMosaicSnapScroll::itemAtFocus() const {
    return model_.getBuilderIndexForPositionClamped(contentCoord());
}

void LineMosaicSnapScroll::playSnapSound() {
    if (config_.snapSound)
        audio_.playSound(*config_.snapSound);
}

void LineMosaicSnapScroll::snap(std::optional<std::size_t> index) {
    if (!index || isDragging() || isAnimating())
        return;
    const std::size_t last = model_.builders().size() - 1;
    const std::size_t margin = std::min(config_.focusOffset, last);
    // Of ten builders with a focusOffset of 2, index 0 becomes 2 and 9 becomes 7. In a short list
    // the limits can cross, which std::clamp does not allow; here the upper one wins.
    focusedIndex_ = std::min(std::max(*index, margin), last - margin);

    const double coord = -getPositionOfBuilderInModel(focusedIndex_).scrollCoord;
    if (coord == contentCoord())
        return;
    // Set before the hook and the animation, so both already run as part of the snap.
    snapping_ = true;
    onSnapStarted();
    moveToPosition({.pos = coord,
                    .easing = easing::inOutSine,
                    .onComplete =
                        [this] {
                            // Cleared first, so an onSnapCompleted that calls focusOnItem is not
                            // ignored. A cancelled snap skips that hook.
                            snapping_ = false;
                            onSnapCompleted();
                        },
                    .onCancel = [this] { snapping_ = false; }});
}

} // namespace mw::zm
