#pragma once

#include "zmlibrary/controls/scroll/LineMosaic.h"

namespace mw::game {

/// A strip without ends: its lines repeat in both directions. An item has one page at most, so the window and
/// the longest line together should be shorter than the strip.
class LineMosaicLoop final : public zm::LineMosaic {
public:
    using LineMosaic::LineMosaic;

    [[nodiscard]] std::optional<std::size_t> getBuilderIndexForPosition(double position) const override;
    /// Moves any built page that a long jump has left on another copy of the strip than the one in view.
    void gatherPages();

private:
    [[nodiscard]] double scrollCoordOf(const Line& line) const override;
};

} // namespace mw::game
