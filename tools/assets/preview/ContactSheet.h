#pragma once

#include "assets/art/Sheet.h"

namespace mw::tools {

struct ContactOptions {
    /// Pixels for each base unit.
    double scale = 2;
    /// Shell patterns such as "hair_*"; none shows every frame.
    std::vector<std::string> frames;
    /// "rrggbb".
    std::string background = "2e1c54";
    /// Marks each frame's canvas and packed window.
    bool outlines = false;
};

/// Renders the chosen frames of a sheet's folder, or the pictures of one SVG file.
[[nodiscard]] std::vector<RenderedFrame> renderForContact(const fs::path& source,
                                                          const ContactOptions& options);

/// Sets the frames side by side on the background, each above its name.
[[nodiscard]] Bitmap contactSheet(const std::vector<RenderedFrame>& frames, const ContactOptions& options);

/// A line of a table: the frame's canvas, window and ink.
[[nodiscard]] std::string describe(const RenderedFrame& frame);

} // namespace mw::tools
