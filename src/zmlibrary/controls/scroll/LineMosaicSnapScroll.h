#pragma once

#include "zmlibrary/controls/scroll/LineMosaicScroll.h"

namespace mw::zm {

/// Glides, gives a little past the ends, and when at rest slides the nearest line's centre onto the list's
/// origin.
class LineMosaicSnapScroll : public GlidingController {
public:
    struct Config {
        double scrollSize = 0;
        std::optional<double> startPosition;
        /// Only what `getFocusedIndex` answers until the first snap; it moves nothing.
        std::size_t focusedIndex = 0;
        /// How many builders at each of the two ends never take the focus.
        std::size_t focusOffset = 0;
        /// Brings both ends of the drag range inwards.
        double borderOffset = 0;
        Vec2 touchAreaOffset;
        /// Played as a snap starts to move.
        std::optional<std::string> snapSound;
        std::function<void(const ScrollReport&)> onEnterFrame;
    };

    LineMosaicSnapScroll(const CoreServices& core, ZMAudio& audio, ScrollPagesCore& scrollPages,
                         LineMosaic& model, Config config);

    [[nodiscard]] std::size_t getFocusedIndex() const { return focusedIndex_; }
    /// The index is kept within the list. Ignored during a snap, and for the item that has the focus.
    void focusOnItem(std::ptrdiff_t index);
    /// Its `scrollCoord` is the scroll position that gives the page the focus.
    [[nodiscard]] LineMosaic::Target getPositionOfBuilderInModel(std::size_t index) const;

protected:
    void enterFrame() override;
    [[nodiscard]] bool ignoresTouches() const override { return snapping_; }

    /// Where the content goes when it is asked to go to `target`; passing an end also stops a glide.
    [[nodiscard]] virtual double limited(double target);
    /// The item at the focus when the content is at rest.
    [[nodiscard]] virtual std::optional<std::size_t> itemAtFocus() const;
    virtual void onSnapStarted() { playSnapSound(); }
    virtual void onSnapCompleted() {}

    void playSnapSound();
    [[nodiscard]] bool isSnapping() const { return snapping_; }

private:
    void snap(std::optional<std::size_t> index);

    Config config_;
    std::size_t focusedIndex_;
    bool snapping_ = false;
};

} // namespace mw::zm
