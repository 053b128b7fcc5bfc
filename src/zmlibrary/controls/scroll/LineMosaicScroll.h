#pragma once

#include "zmlibrary/controls/scroll/ScrollController.h"

namespace mw::zm {

/// A controller whose content follows the finger and glides on after it.
class GlidingController : public ScrollController {
public:
    /// Stops a glide and jumps, at once if the list is running and else when it starts.
    void setScrollPosition(double position);

protected:
    GlidingController(const CoreServices& core, ZMAudio& audio, ScrollPagesCore& scrollPages,
                      LineMosaic& model, Setup setup, std::optional<double> startPosition);

    void onStart() override;
    void onDragBegan() override { setScrollPosition(getScrollPosition()); }
    void onMoveEnded() override { velocity_ = 0; }

    /// Updates the velocity and answers the content's coordinate for this frame, if there is one.
    [[nodiscard]] std::optional<double> glide();
    /// Whether a frame has to apply this coordinate. The first frame after a start always has to.
    [[nodiscard]] bool takesEffect(std::optional<double> target);

    /// Units a frame.
    double velocity_ = 0;

private:
    double startCoord_;
    /// The target of the last frame of a drag or an animation.
    double oldPos_;
    bool firstUpdate_ = false;
};

/// Scrolls freely and stops hard at both ends.
class LineMosaicScroll : public GlidingController {
public:
    struct Config {
        /// The length of the list that is in view.
        double scrollSize = 0;
        std::optional<double> startPosition;
        /// After the start, and after every frame that moved the content.
        std::function<void(const ScrollReport&)> onEnterFrame;
    };

    LineMosaicScroll(const CoreServices& core, ZMAudio& audio, ScrollPagesCore& scrollPages,
                     LineMosaic& model, Config config);

    /// Its `scrollCoord` is the scroll position that puts the page at the list's beginning.
    [[nodiscard]] LineMosaic::Target getPositionOfBuilderInModel(std::size_t index) const {
        return nearEdgeOf(index);
    }

protected:
    void enterFrame() override;
    void onObjectTouchBegan() override { setScrollPosition(getScrollPosition()); }
};

} // namespace mw::zm
