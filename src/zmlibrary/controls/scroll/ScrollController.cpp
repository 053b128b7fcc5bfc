/*
 * Turns touches and animated moves into a wanted content coordinate, and runs the transitions of
 * the pages themselves. Both sources write toPos_ and leave the content where it is; each frame
 * calls enterFrame, where the derived class applies the target through placeContent. Meanwhile
 * isDragging and isAnimating tell it which source is active. After the step, the frame
 * subscription learns whether the content is at rest.
 */
#include "zmlibrary/controls/scroll/ScrollController.h"

#include "engine/input/Input.h"
#include "engine/scene/Shapes.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/core/util/TouchHandOff.h"

namespace mw::zm {
namespace {

constexpr std::string_view kContentAnimation = "contentAnimation";

void call(const std::function<void()>& callback) {
    if (callback)
        callback();
}

/// Keeps count of the pages of one `transitionAllPagesToTargetPosition`.
struct PageCount {
    ScrollController::PageTransitions params;
    int running = 0;
    int cancelled = 0;

    void start() {
        ++running;
        call(params.onStartPageTransition);
    }
    void complete() {
        --running;
        call(params.onCompletePageTransition);
    }
    void cancel() {
        call(params.onCancelPageTransition);
        // Cancelling leaves `running` as it is. If three pages start and one completes, `running`
        // is 2, and the second cancellation makes the counts equal.
        if (++cancelled == running)
            call(params.onCancel);
    }
};

} // namespace

ScrollController::ScrollController(const CoreServices& core, ZMAudio& audio, ScrollPagesCore& scrollPages,
                                   LineMosaic& model, Setup setup)
    : ZMGameObject(core), audio_(audio), model_(model), scrollPages_(scrollPages),
      content_(scrollPages.content()), setup_(std::move(setup)) {
    const Vec2 extent = model.pointOf({model.config().maxLimitedSize, setup_.scrollSize});
    touchArea_ = touchGroup_->add<Rect>(Bounds::at(setup_.touchAreaOffset, {extent.x, extent.y}));
    touchArea_->setVisible(false);
    touchArea_->setHitTestable(true);
    scrollPages.insertAt(0, touchGroup_);
}

void ScrollController::moveToPosition(Move move) {
    // Has to come first: the ending of the old move clears animating_, which would undo the flag
    // set below.
    cancelTransition(kContentAnimation);
    const double from = contentCoord();
    const auto ending = [this](std::function<void()> callback) {
        return [this, callback = std::move(callback)] {
            // Cleared before the callback, so that a callback which starts a new move leaves the
            // flag set.
            animating_ = false;
            onMoveEnded();
            call(callback);
        };
    };
    animating_ = true;
    toPos_ = from;
    const Milliseconds byDistance(std::abs(move.pos - from) * move.speed);
    // With the default speed and limits, 100 units give 50 ms, raised to 200; 1000 units give 500;
    // 3000 units give 1500, cut to 800.
    transitionTo({.time = move.time.value_or(std::max(move.minTime, std::min(byDistance, move.maxTime))),
                  .delay = move.delay,
                  .properties = {{.get = [from] { return from; },
                                  .set = [this](double pos) { toPos_ = pos; },
                                  .to = move.pos}},
                  .easing = std::move(move.easing),
                  .onComplete = ending(std::move(move.onComplete)),
                  .onCancel = ending(std::move(move.onCancel))},
                 kContentAnimation);
}

void ScrollController::transitionAllPagesToTargetPosition(const PageTransitions& params) {
    std::vector<PageBuilderPtr> builders = model_.builders();
    if (params.invertedOrder)
        std::ranges::reverse(builders);

    const auto count = std::make_shared<PageCount>(PageCount{params});
    Milliseconds delay{};
    for (const PageBuilderPtr& builder : builders) {
        Node* page = builder->page.lock().get();
        const Vec2 target = model_.pointOf(model_.getTargetPositionForBuilder(*builder));
        if (!page || page->position() == target || std::ranges::count(params.ignoreBuilders, builder) > 0)
            continue;
        page->toFront();
        transitionTo(*page, {.time = params.transitionTime,
                             .delay = delay,
                             .x = target.x,
                             .y = target.y,
                             .easing = params.transition,
                             .onStart = [count] { count->start(); },
                             .onComplete = [count] { count->complete(); },
                             .onCancel = [count] { count->cancel(); }});
        // Pages skipped above take up no delay. If three pages move with a step of 50 ms and a
        // time of 300, their delays are 0, 50 and 100; the last is due at 400, and the timer below
        // fires at 150 + 300 = 450.
        delay += params.delayStep;
    }
    if (params.onComplete)
        startTimer(delay + params.transitionTime, params.onComplete);
}

// The order matters: the removals free the space, the pages that now come into view are built and
// put at their entry point, and only then does the transition carry old and new pages to their
// targets. Builders that the model doesn't know are passed over.
void ScrollController::removePages(const std::vector<PageBuilderPtr>& builders, PageTransitions params,
                                   std::optional<double> newPagesX, std::optional<double> newPagesY) {
    // A copy, since the caller may well pass the model's own list.
    for (const PageBuilderPtr& builder : std::vector(builders))
        if (const auto index = model_.getBuilderIndex(*builder))
            model_.removeBuilder(*index);
    for (const PageBuilderPtr& builder : model_.loadVisiblePages())
        if (const auto page = builder->page.lock())
            page->setPosition(newPagesX.value_or(page->x()), newPagesY.value_or(page->y()));

    // Unloading waits for the end, so that pages on their way out of view last until they have
    // left.
    params.onComplete = [this, onComplete = std::move(params.onComplete)] {
        model_.unloadInvisiblePages();
        call(onComplete);
    };
    transitionAllPagesToTargetPosition(params);
}

Handlers<TouchEvent>::Listener
ScrollController::newTouchListenerForObjects(Handlers<TouchEvent>::Listener listener) {
    return [this, handOver = newTouchEventListenerForScrollListObjects(*touchArea_, std::move(listener))](
               const TouchEvent& event) {
        if (event.phase == TouchEvent::Phase::Began)
            onObjectTouchBegan();
        return handOver(event);
    };
}

void ScrollController::onStart() {
    whileAlive(touchArea_->onTouch([this](const TouchEvent& event) { return touch(event); }));
    frames_ = core().engine.events().listen<FrameEvent>([this](const FrameEvent&) {
        // A callback run by enterFrame may drop the last other reference to the list. This one
        // keeps it alive until the step is done.
        const auto keepAlive = scrollPages_.weak_from_this().lock();
        const double before = contentCoord();
        enterFrame();
        notePace(!isDragging() && !isAnimating() && contentCoord() == before);
    });
    // Matches the new subscription, which has not been told of a rest; a leftover true would keep
    // notePace from telling it.
    resting_ = false;
}

// A drag that is cut short here does not reach onDragEnded.
void ScrollController::onStop() {
    frames_.reset();
    endDrag();
}

void ScrollController::notePace(bool resting) {
    // At rest each step only finds nothing to do, so the picture may keep the pace of whatever else moves
    // on the screen; from a touch on, every step of the content is shown.
    if (resting != std::exchange(resting_, resting))
        core().engine.events().setAmbient<FrameEvent>(frames_, resting);
}

void ScrollController::placeContent(double coord) {
    model_.config().scrollableCoord == Axis::X ? content_.setX(coord) : content_.setY(coord);
    model_.unloadInvisiblePages();
    model_.loadVisiblePages();
}

void ScrollController::report() {
    if (setup_.onEnterFrame)
        setup_.onEnterFrame({getScrollPosition(), model_.totalScrollableSize() - setup_.scrollSize});
}

LineMosaic::Target ScrollController::nearEdgeOf(std::size_t index) const {
    const PageBuilder& builder = *model_.builders().at(index);
    LineMosaic::Target target = model_.getTargetPositionForBuilder(builder);
    // The model's target is the centre of the page: with a centre at 450 and an extent of 300, the
    // near edge is at 300.
    target.scrollCoord -= model_.along(builder.scrollSize) / 2;
    return target;
}

bool ScrollController::touch(const TouchEvent& event) {
    if (ignoresTouches())
        return true;
    notePace(false);
    if (event.isOver()) {
        // Copied before endDrag clears it: onDragEnded then finds isDragging false, and the
        // distance can still be worked out.
        const std::optional<Drag> ended = drag_;
        endDrag();
        if (ended)
            onDragEnded(event.phase == TouchEvent::Phase::Ended
                            ? std::optional(touchCoord(event) - ended->startTouchPos)
                            : std::nullopt);
        return true;
    }

    // A touch that is handed over in mid-move brings no Began, so its first event here opens the
    // drag.
    if (event.phase == TouchEvent::Phase::Began || !drag_) {
        core().engine.input().setFocus(*touchArea_, event.id);
        drag_ = {contentCoord(), touchCoord(event)};
        onDragBegan();
    }
    // Measured from the start of the drag: with the content at -100 and the finger going from 200
    // to 170, the target is -130. A Moved event that has just opened the drag gives startPos, so
    // the content doesn't jump.
    if (event.phase == TouchEvent::Phase::Moved && drag_)
        toPos_ = drag_->startPos + touchCoord(event) - drag_->startTouchPos;
    return true;
}

void ScrollController::endDrag() {
    drag_.reset();
    core().engine.input().releaseFocus(*touchArea_);
}

} // namespace mw::zm
