#pragma once

#include "zmlibrary/controls/scroll/ScrollController.h"

namespace mw::zm {

/// Flips through pages: a swipe of more than 50 units moves on by one, and a shorter one slides back.
class LineSnapScroll : public ScrollController {
public:
    struct Config {
        double scrollSize = 0;
        /// The page that shows at the start.
        std::size_t focusedIndex = 0;
        /// Played as a slide starts.
        std::optional<std::string> snapSound;
        /// On every frame in which the content is dragged or slides.
        std::function<void(const ScrollReport&)> onEnterFrame;
    };

    LineSnapScroll(const CoreServices& core, ZMAudio& audio, ScrollPagesCore& scrollPages, LineMosaic& model,
                   Config config);

    [[nodiscard]] std::size_t focusedIndex() const { return focusedIndex_; }
    /// The index is kept within the list. The slide starts in the next frame without a finger.
    void focusOnItem(std::ptrdiff_t index);
    /// Slides to the focused page now; the list takes no touch until it is there.
    void snap();

protected:
    void enterFrame() override;
    [[nodiscard]] bool ignoresTouches() const override { return isAnimating(); }
    void onDragEnded(std::optional<double> way) override;
    void onStart() override;

private:
    /// The content's coordinate at which the focused page fills the view.
    [[nodiscard]] double focusCoord();

    std::optional<std::string> snapSound_;
    std::size_t focusedIndex_;
    bool needsSnap_ = false;
};

} // namespace mw::zm
