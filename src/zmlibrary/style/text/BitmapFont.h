#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace mw {
class Engine;
}

namespace mw::zm {

/// A font of pictures: a ".fnt" text file and an image for each of its pages. Measures are in page pixels.
struct BitmapFont {
    struct Glyph {
        /// Where it lies on its page; empty for a character such as the space.
        Bounds frame;
        Vec2 offset;
        double xAdvance = 0;
        std::size_t page = 0;

        [[nodiscard]] bool hasFrame() const { return frame.width() > 0 && frame.height() > 0; }
    };

    struct Page {
        std::string file;
        TexturePtr texture;
        /// A page may give its own size; else it has the font's `pageSize`.
        Size size;
    };

    /// Reads the text of a ".fnt" file, and leaves the pages without their textures.
    [[nodiscard]] static Result<BitmapFont> parse(std::string_view source);
    /// `path` is a folder of the resources with its closing slash, or empty. A failure names the file.
    [[nodiscard]] static Result<BitmapFont> load(Engine& engine, const std::string& fntFile,
                                                 const std::string& path = {});

    /// Null for a character that the font lacks.
    [[nodiscard]] const Glyph* glyph(char32_t code) const;
    [[nodiscard]] double kerning(char32_t first, char32_t second) const;

    double size = 0;
    double base = 0;
    double lineHeight = 0;
    double outline = 0;
    /// Where the box of every line begins, unless a glyph reaches higher.
    double lineFillerY = 0;
    Size pageSize;
    std::vector<Page> pages;
    std::unordered_map<char32_t, Glyph> chars;
    /// By the two code points, the first in the upper half.
    std::unordered_map<std::uint64_t, double> kernings;
};

} // namespace mw::zm
