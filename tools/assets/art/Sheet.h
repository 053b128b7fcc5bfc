#pragma once

#include "assets/art/Drawing.h"
#include "assets/art/SheetLayout.h"

namespace mw::tools {

/// A sheet's layout, with the drawings that its folder holds for it.
struct SheetSource {
    SheetLayout layout;
    std::map<std::string, Drawing> drawings;
};

/// A frame drawn on its untrimmed canvas.
struct RenderedFrame {
    FrameLayout layout;
    /// At the master scale, like `ink`.
    Bitmap canvas;
    std::optional<PixelBox> ink;
    /// Where the packed window lies on the canvas, in base units.
    PixelPoint window;
    /// Why the frame can't go on the sheet, with its file; empty when it can.
    std::string fault;
};

/// The SVG files that hold a sheet's frames.
[[nodiscard]] std::vector<fs::path> sheetFiles(const fs::path& folder);

/// Reads a sheet's folder. The layout is the catalogue's when it has one, and is otherwise packed here.
[[nodiscard]] SheetSource loadSheet(const fs::path& folder, const fs::path& artFolder,
                                    const SheetCatalogue& catalogue);

[[nodiscard]] RenderedFrame renderFrame(const SheetSource& sheet, const FrameLayout& layout);

/// Writes the image `png` and its descriptor at the three scales. Fails, naming them all, when frames have
/// faults.
void writeSheet(const SheetLayout& layout, const std::vector<RenderedFrame>& frames, const fs::path& png);

} // namespace mw::tools
