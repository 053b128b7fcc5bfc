/*
 * Opens one font file twice: HarfBuzz shapes characters into glyph indexes and advances, and Cairo
 * supplies the outlines. glyph() and kerning() both go through shape(), and trace() takes an index
 * that came from there. Both libraries open face 0 of the file, which is what makes an index mean
 * the same glyph in each.
 */
#include "assets/fonts/Typeface.h"

#include <cairo-ft.h>
#include <hb.h>

#include <array>

namespace mw::tools {
namespace {

constexpr auto kSystemFonts = "/usr/share/fonts";
// HarfBuzz gives advances as integers; at this scale 8192 stands for half an em.
constexpr int kUnitsPerEm = 1 << 14;

hb_font_t* openShaper(const fs::path& file) {
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(face);
    hb_font_set_scale(font, kUnitsPerEm, kUnitsPerEm);
    // The font holds its own reference to the face, and the face to the blob, so these calls drop
    // only the local ones.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

cairo_font_face_t* openOutlines(const fs::path& file) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file.c_str()));
    FcPatternAddInteger(pattern, FC_INDEX, 0);
    FcPatternAddBool(pattern, FC_HINTING, FcFalse);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
    FcPatternDestroy(pattern);
    return face;
}

// Switching off matters as much as switching on: HarfBuzz applies kerning and ligatures by
// default, so they have to be named to be left out.
constexpr hb_feature_t feature(hb_tag_t tag, bool isOn) {
    return {tag, isOn ? 1U : 0U, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

} // namespace

fs::path installedFont(const std::string& fileName) {
    for (const auto& file : filesBelow(kSystemFonts)) {
        if (file.filename() == fileName)
            return file;
    }
    throw SourceError(fileName, "this font is not installed; run scripts/install-packages");
}

Typeface::Typeface(const fs::path& file)
    : shaper_(openShaper(file), hb_font_destroy), outlines_(openOutlines(file), cairo_font_face_destroy) {}

std::optional<Typeface::Glyph> Typeface::glyph(char32_t character) const {
    const auto glyphs = shape({&character, 1}, false);
    // Index 0 is the font's glyph for missing characters. A character that shapes into several
    // glyphs counts as lacking too, since a Glyph holds a single index.
    if (glyphs.size() != 1 || glyphs[0].index == 0)
        return std::nullopt;
    return glyphs[0];
}

double Typeface::kerning(char32_t first, char32_t second) const {
    // Measures the pair with and without kerning: widths of 1.15 and 1.20 em give -0.05.
    const auto width = [&](bool isKerned) {
        double sum = 0;
        for (const Glyph& shaped : shape(std::u32string{first, second}, isKerned))
            sum += shaped.advance;
        return sum;
    };
    return width(true) - width(false);
}

void Typeface::trace(cairo_t* painter, const Glyph& glyph, double em) const {
    const cairo_glyph_t placed{glyph.index, 0, 0};
    cairo_set_font_face(painter, outlines_.get());
    cairo_set_font_size(painter, em);
    cairo_glyph_path(painter, &placed, 1);
}

std::vector<Typeface::Glyph> Typeface::shape(std::u32string_view text, bool isKerned) const {
    // A bitmap font has one picture for each character, so nothing may be joined or swapped by context.
    const std::array features{
        feature(HB_TAG('k', 'e', 'r', 'n'), isKerned), feature(HB_TAG('l', 'n', 'u', 'm'), true),
        feature(HB_TAG('l', 'i', 'g', 'a'), false), feature(HB_TAG('c', 'a', 'l', 't'), false)};
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    const std::vector<hb_codepoint_t> codes(text.begin(), text.end());
    hb_buffer_add_codepoints(buffer.get(), codes.data(), static_cast<int>(codes.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(shaper_.get(), buffer.get(), features.data(), features.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs;
    // After shaping, `codepoint` holds the glyph's index in the font and no longer the character.
    for (unsigned index = 0; index < count; ++index)
        glyphs.push_back(
            {infos[index].codepoint, static_cast<double>(positions[index].x_advance) / kUnitsPerEm});
    return glyphs;
}

} // namespace mw::tools
