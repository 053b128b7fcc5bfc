#pragma once

#include "zmlibrary/controls/scroll/LineMosaic.h"

namespace mw::zm {

class ZMAudio;

struct ScrollReport {
    double currentPosition = 0;
    /// The scroll position of the far end.
    double totalPosition = 0;
};

/// What the controllers share: the touch area, the drag, animated moves and the moving of pages.
///
/// Touches and animations only set a target for the content; the frame step of each kind applies it.
class ScrollController : public ZMGameObject {
public:
    struct Move {
        /// The content's coordinate, which is the negated scroll position.
        double pos = 0;
        /// When absent, `speed` milliseconds for each unit, within the two limits.
        std::optional<Milliseconds> time;
        Milliseconds minTime = 200ms;
        Milliseconds maxTime = 800ms;
        double speed = 0.5;
        Milliseconds delay{};
        Easing easing;
        std::function<void()> onComplete;
        std::function<void()> onCancel;
    };

    struct PageTransitions {
        Milliseconds transitionTime{};
        /// Each page that has to move starts this much after the one before.
        Milliseconds delayStep{};
        Easing transition = easing::outQuad;
        bool invertedOrder = false;
        std::vector<PageBuilderPtr> ignoreBuilders;

        std::function<void()> onStartPageTransition;
        std::function<void()> onCompletePageTransition;
        std::function<void()> onCancelPageTransition;
        /// When every page that is still under way has been cancelled.
        std::function<void()> onCancel;
        /// One `delayStep` after the last page is due.
        std::function<void()> onComplete;
    };

    /// Lies under the pages. A touch that is handed to it in mid-move starts a drag from there.
    [[nodiscard]] Node& touchArea() const { return *touchArea_; }
    [[nodiscard]] double getScrollPosition() const { return -contentCoord(); }

    /// Replaces a move that is under way.
    void moveToPosition(Move move);
    /// Brings the built pages to where the model now puts them.
    void transitionAllPagesToTargetPosition(const PageTransitions& params);
    /// The rest close the gaps; pages that come into view enter from the given coordinates.
    void removePages(const std::vector<PageBuilderPtr>& builders, PageTransitions params,
                     std::optional<double> newPagesX = {}, std::optional<double> newPagesY = {});

    /// A touch listener for something on a page. `listener` hears a touch until it has strayed 8 units, then
    /// a cancellation, and the list scrolls with it. The list must outlive it.
    [[nodiscard]] Handlers<TouchEvent>::Listener
    newTouchListenerForObjects(Handlers<TouchEvent>::Listener listener);

protected:
    struct Setup {
        double scrollSize = 0;
        Vec2 touchAreaOffset;
        std::function<void(const ScrollReport&)> onEnterFrame;
    };

    ScrollController(const CoreServices& core, ZMAudio& audio, ScrollPagesCore& scrollPages,
                     LineMosaic& model, Setup setup);

    /// Runs on every frame from the start to the stop, also during a pause.
    virtual void enterFrame() = 0;
    /// Answers true to have the event ignored.
    [[nodiscard]] virtual bool ignoresTouches() const { return false; }
    /// The finger's place along the scroll axis.
    [[nodiscard]] virtual double touchCoord(const TouchEvent& event) const {
        return model_.along(event.position);
    }
    virtual void onObjectTouchBegan() {}
    virtual void onDragBegan() {}
    /// An animated move has completed or was cancelled.
    virtual void onMoveEnded() {}
    /// `way` is how far the finger came; nothing when it was cancelled.
    virtual void onDragEnded(std::optional<double> /*way*/) {}

    void onStart() override;
    void onStop() override;

    [[nodiscard]] double contentCoord() const { return model_.along(content_.position()); }
    /// Moves the content, and unloads and loads pages to match.
    void placeContent(double coord);
    void report();
    /// The near edge of a builder's page, and its centre across.
    [[nodiscard]] LineMosaic::Target nearEdgeOf(std::size_t index) const;
    [[nodiscard]] bool isDragging() const { return drag_.has_value(); }
    [[nodiscard]] bool isAnimating() const { return animating_; }
    [[nodiscard]] double scrollSize() const { return setup_.scrollSize; }
    /// Holds the touch area.
    [[nodiscard]] Group& touchGroup() const { return *touchGroup_; }

    ZMAudio& audio_;
    LineMosaic& model_;
    /// The content's coordinate that is wanted for the next frame.
    std::optional<double> toPos_;

private:
    struct Drag {
        double startPos;
        double startTouchPos;
    };

    bool touch(const TouchEvent& event);
    void endDrag();
    /// Tells the frames whether the content is at rest, with nothing to move it but a touch or a call.
    void notePace(bool resting);

    ScrollPagesCore& scrollPages_;
    Group& content_;
    Setup setup_;
    std::shared_ptr<Group> touchGroup_ = std::make_shared<Group>();
    std::shared_ptr<Node> touchArea_;
    std::optional<Drag> drag_;
    bool animating_ = false;
    /// As the frames were last told.
    bool resting_ = false;
    Subscription frames_;
};

} // namespace mw::zm
