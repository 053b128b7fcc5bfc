/*
 * Turns drags, animations and leftover velocity into one content coordinate a frame. Scroll
 * positions and content coordinates have opposite signs: position 250 puts the content at -250. A
 * requested coordinate waits in toPos_ until enterFrame takes it from glide, checks it with
 * takesEffect, clamps it and places the content.
 */
#include "zmlibrary/controls/scroll/LineMosaicScroll.h"

namespace mw::zm {
namespace {

/// The share of its velocity that a glide keeps each frame.
constexpr double kFriction = 0.92;
/// Units a frame at which a glide stops.
constexpr double kLeastVelocity = 1.6;

} // namespace

GlidingController::GlidingController(const CoreServices& core, ZMAudio& audio, ScrollPagesCore& scrollPages,
                                     LineMosaic& model, Setup setup, std::optional<double> startPosition)
    : ScrollController(core, audio, scrollPages, model, std::move(setup)),
      startCoord_(-startPosition.value_or(0)), oldPos_(startCoord_) {
    if (startPosition)
        toPos_ = startCoord_;
}

void GlidingController::setScrollPosition(double position) {
    velocity_ = 0;
    // Setting both keeps the jump itself out of the velocity that the next drag measures.
    toPos_ = oldPos_ = -position;
    if (!gameObject_isDead())
        enterFrame();
}

void GlidingController::onStart() {
    ScrollController::onStart();
    firstUpdate_ = true;
    velocity_ = 0;
    oldPos_ = startCoord_;
    enterFrame();
    // Follows the first frame, because which pages are visible depends on where that frame put the
    // content.
    model_.loadVisiblePages();
}

std::optional<double> GlidingController::glide() {
    if (!isDragging() && !isAnimating()) {
        // A velocity of 10 becomes 9.2; one of 1.7 becomes 1.564 and then 0 in the next frame.
        velocity_ = std::abs(velocity_) > kLeastVelocity ? velocity_ * kFriction : 0;
        return toPos_.value_or(contentCoord() + velocity_);
    }
    if (toPos_)
        velocity_ = *toPos_ - std::exchange(oldPos_, *toPos_);
    return toPos_;
}

bool GlidingController::takesEffect(std::optional<double> target) {
    // The flag is used up only when there is a target, so a frame without one does not spend it.
    return target && (std::exchange(firstUpdate_, false) || *target != contentCoord());
}

LineMosaicScroll::LineMosaicScroll(const CoreServices& core, ZMAudio& audio, ScrollPagesCore& scrollPages,
                                   LineMosaic& model, Config config)
    : GlidingController(core, audio, scrollPages, model,
                        {.scrollSize = config.scrollSize, .onEnterFrame = std::move(config.onEnterFrame)},
                        config.startPosition) {}

void LineMosaicScroll::enterFrame() {
    const std::optional<double> target = glide();
    if (!takesEffect(target))
        return;
    toPos_.reset();
    // A view of 300 on a list of 1000 allows -700 to 0. For a list shorter than the view the inner
    // min gives 0, which pins it to its beginning.
    placeContent(std::clamp(*target, std::min(0.0, scrollSize() - model_.totalScrollableSize()), 0.0));
    report();
}

} // namespace mw::zm
