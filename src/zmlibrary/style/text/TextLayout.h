/// Sets a text in a bitmap font. Needs no display.
#pragma once

#include "zmlibrary/style/text/BitmapFont.h"

namespace mw::zm {

struct TextLayout {
    struct Glyph {
        const BitmapFont::Glyph* source = nullptr;
        /// From the left end of its line and the top of the text.
        Bounds box;
        /// Of the character's last byte, counted from 1.
        std::size_t bytePosition = 0;
    };

    struct Line {
        std::vector<Glyph> glyphs;
        /// Starts at x 0, and is 1 wide at the least.
        Bounds box;
    };

    /// A text of `size` is drawn at (size − 1) / base of the font's pictures. Words wrap at `maxWidth` when
    /// that is above 0; the space before a word is not counted, so a line can be about a space wider.
    /// Characters that the font lacks are skipped. The layout points into `font`.
    TextLayout(const BitmapFont& font, std::string_view text, double size, double maxWidth);

    /// Never empty.
    std::vector<Line> lines;
    /// Around all lines.
    Size size;
};

} // namespace mw::zm
