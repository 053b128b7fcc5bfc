/// An outline font, measured in ems.
#pragma once

#include "assets/pipeline/Sources.h"

#include <cairo.h>

#include <memory>
#include <optional>

struct hb_font_t;

namespace mw::tools {

/// The installed font file of that name ("Lato-Bold.ttf").
[[nodiscard]] fs::path installedFont(const std::string& fileName);

class Typeface {
public:
    struct Glyph {
        unsigned index = 0;
        double advance = 0;
    };

    explicit Typeface(const fs::path& file);

    /// None when the face lacks the character. Digits are lining figures.
    [[nodiscard]] std::optional<Glyph> glyph(char32_t character) const;

    /// What to add to the first character's advance when the second follows it.
    [[nodiscard]] double kerning(char32_t first, char32_t second) const;

    /// Adds the glyph's unhinted outline to the painter's path, with its pen at the origin.
    void trace(cairo_t* painter, const Glyph& glyph, double em) const;

private:
    [[nodiscard]] std::vector<Glyph> shape(std::u32string_view text, bool isKerned) const;

    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> shaper_;
    std::unique_ptr<cairo_font_face_t, void (*)(cairo_font_face_t*)> outlines_;
};

} // namespace mw::tools
