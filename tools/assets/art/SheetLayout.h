#pragma once

#include "assets/art/Bitmap.h"
#include "assets/pipeline/Sources.h"

#include <map>

namespace mw::tools {

/// A frame's place on its sheet. All measures are in base units.
struct FrameLayout {
    std::string name;
    PixelBox packed;
    /// The untrimmed canvas of a trimmed frame.
    std::optional<PixelSize> source;
    /// That canvas at the master scale, where the picture there is not four times `source` but a pixel or two
    /// short of it. The smaller scales' canvases are then this one's, divided and rounded half up.
    std::optional<PixelSize> masterSource;

    [[nodiscard]] PixelSize canvas() const { return source.value_or(packed.size); }
};

struct SheetLayout {
    PixelSize size;
    /// The least room between a frame and the sheet's edge; frames are at least as far from each other.
    int border = 2;
    /// In the byte order of their names.
    std::vector<FrameLayout> frames;
    /// The sheet's entry in the catalogue file as it was read, which is all that the sheet takes from that
    /// file; empty for a sheet that is packed automatically.
    std::string entry;
};

/// The sheets whose layout is fixed, by resource path without extension ("assets/Character/Body-sheet").
using SheetCatalogue = std::map<std::string, SheetLayout>;

inline constexpr auto kCatalogueFile = "sheet-layout.json";

/// A sheet's name in the catalogue file ("Character/Body"), from its resource path.
[[nodiscard]] std::string catalogueName(std::string_view resourcePath);

/// Reads the catalogue file of the art folder; without one, no layout is fixed.
[[nodiscard]] SheetCatalogue loadSheetCatalogue(const fs::path& artFolder);

/// Gives a position to each of the boxes and returns the size that holds them all
/// with `spacing` between and around them.
[[nodiscard]] PixelSize packBoxes(std::vector<PixelBox*> boxes, int spacing);

} // namespace mw::tools
