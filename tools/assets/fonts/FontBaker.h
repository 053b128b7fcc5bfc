/// Bakes an outline font into a ".fnt" file and its pages.
#pragma once

#include "assets/pipeline/Sources.h"

namespace mw::tools {

/// Lengths other than `base` are fractions of `base`, which is what a text's size stands for.
struct FontRecipe {
    fs::path face;
    /// In pixels of the base page. Text is sharpest between half this size and this size.
    int base = 0;
    /// The face's em; faces differ widely in how much of it their letters fill.
    double em = 1;
    double lineHeight = 1;
    /// Added to every advance.
    double tracking = 0;
    /// A dark rim around the white letter, and how far its shadow drops.
    double rim = 0;
    double drop = 0;
};

/// The picture file of a page of the font `fontName`.
[[nodiscard]] std::string pageFile(const std::string& fontName, int page);

/// Writes `fntFile`, and beside it its pages at the three scales.
void bakeFont(const FontRecipe& recipe, const fs::path& fntFile);

} // namespace mw::tools
