#pragma once

#include "assets/art/Bitmap.h"
#include "assets/pipeline/Digest.h"
#include "assets/pipeline/Sources.h"

#include <memory>

namespace mw::tools {

/// One picture of an SVG source: a top-level symbol, or the whole file when it has none.
struct Drawing {
    std::string name;
    fs::path file;
    /// Its own size in base units.
    double width = 0;
    double height = 0;
    bool isSymbol = false;
    bool isJpeg = false;
    /// A PNG whose pixels are stored as they are, which the game reads with no more work than a copy.
    bool isUncompressed = false;
    bool isSingleScale = false;
    /// Where the packed window lies on the canvas, when the source says so.
    std::optional<PixelPoint> window;

    std::string viewBox;
    std::string body;
    /// The root's attributes and all that the body may refer to, shared by the drawings of one file.
    std::shared_ptr<const std::string> prelude;

    /// Its own size, to the nearest whole unit.
    [[nodiscard]] PixelSize size() const;

    /// Stretches the drawing over a new bitmap.
    [[nodiscard]] Bitmap render(PixelSize pixels) const;
};

/// Reads the drawings of an SVG file. Includes are looked for beside the file, then in `artFolder`.
[[nodiscard]] std::vector<Drawing> loadDrawings(const fs::path& file, const fs::path& artFolder);

/// Adds the file and all that it includes.
void addDrawingInputs(Digest& digest, const fs::path& file, const fs::path& artFolder);

} // namespace mw::tools
