/*
 * Traces the glyphs of a typeface, packs them onto two pages and writes the description that tells
 * the game where each one lies. Construction does the measuring and packing: it fills a map with
 * each glyph's outline, bounds and place, and fixes the page sizes. After that, page() and
 * description() only read this state, so they agree on the positions. Lengths are worked out in
 * base pixels, and the painter scales them up to the master scale.
 */
#include "assets/fonts/FontBaker.h"

#include "assets/art/SheetLayout.h"
#include "assets/fonts/Typeface.h"
#include "base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace mw::tools {
namespace {

constexpr std::u32string_view kCapitals = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÁÀÂÃÇÉÊÍÓÔÕÚÜ";
constexpr std::u32string_view kSmallLetters = U"abcdefghijklmnopqrstuvwxyzáàâãçéêíóôõúü";
// The hyphen and the straight quotes stand among the closing marks too, because these sets also
// choose which pairs are kerned; the glyph map keeps one entry for each character.
constexpr std::u32string_view kOpeningMarks = U"(‘“'\"’-";
constexpr std::u32string_view kClosingMarks = U").,:;!?’”'\"-…";
constexpr std::u32string_view kOtherSigns = U" 0123456789#$%&*+/<=>@[\\]^_`{|}~–—";
/// Baked when the face has them: prices, names and whatever else comes from outside the game's own texts.
constexpr std::u32string_view kExtras = U"\u00a0¡¿¢£¥€©®™ªº«»°·•×÷−ÄÈËÎÏÑÖäèëìîïñòöùûß";

/// A screen in English needs no more than these, and the rest lie on a second page, which is only read and
/// kept on the graphics card where a text uses one of them.
constexpr std::u32string_view kPlainMarks = U"‘’“”…–—\u00a0";

/// Clear pixels around a glyph, so that its smoothed edge isn't cut off when it is drawn between pixels.
constexpr double kMargin = 0.5;
constexpr int kSpacing = 2;
/// In fractions of `base`; less would not be seen.
constexpr double kLeastKerning = 0.01;

struct BakedGlyph {
    Typeface::Glyph outline;
    /// Around the pen, in base pixels; empty for a blank.
    PixelBox bounds;
    // As large as `bounds`; packBoxes fills in the position, which stays at zero for a blank.
    PixelBox onPage;
    int page = 0;
};

// Page 0 takes ASCII and the plain marks, page 1 the rest: 'A' (0x41) goes to 0, 'é' (0xE9) to 1.
int pageOf(char32_t character) {
    return character < 0x80 || kPlainMarks.find(character) != std::u32string_view::npos ? 0 : 1;
}

class FontBaker {
public:
    explicit FontBaker(const FontRecipe& recipe) : recipe_(recipe), face_(recipe.face) {
        for (const auto characters : {kCapitals, kSmallLetters, kOpeningMarks, kClosingMarks, kOtherSigns}) {
            for (const char32_t character : characters) {
                // A blank such as the space counts as present, since its glyph exists though its
                // outline is empty.
                if (!add(character))
                    throw SourceError(recipe.face, "has no " + text::fromCodePoints({&character, 1}));
            }
        }
        for (const char32_t character : kExtras)
            add(character);

        std::array<std::vector<PixelBox*>, kPages> boxes;
        // The boxes are pointers into the map's nodes, which don't move, so packing writes the
        // positions straight into the glyphs. Blanks are left out and take no room.
        for (auto& [character, glyph] : glyphs_) {
            if (glyph.onPage.size.width > 0)
                boxes[glyph.page].push_back(&glyph.onPage);
        }
        for (int page = 0; page < kPages; ++page)
            pageSizes_[page] = packBoxes(boxes[page], kSpacing);
    }

    static constexpr int kPages = 2;

    [[nodiscard]] Bitmap page(int number) const {
        Bitmap page(pageSizes_[number] * kMasterScale);
        const auto painter = page.painter();
        for (const auto& [character, glyph] : glyphs_) {
            if (glyph.page != number)
                continue;
            // Without this reset, scale and translation would pile up from glyph to glyph.
            cairo_identity_matrix(painter.get());
            cairo_scale(painter.get(), kMasterScale, kMasterScale);
            // Moves the pen so that the bounds land on the packed box: bounds at (-1, -30) and a
            // box at (2, 2) put the pen at (3, 32).
            cairo_translate(painter.get(), glyph.onPage.at.x - glyph.bounds.at.x,
                            glyph.onPage.at.y - glyph.bounds.at.y);
            paint(painter.get(), glyph.outline);
        }
        return page;
    }

    [[nodiscard]] std::string description(const std::string& name) const {
        // The filler of a line spans every letter, so that a text's box doesn't depend on which letters it
        // holds.
        int top = 0;
        // y runs downwards from the baseline, so what lies above it is negative. With top -30,
        // bottom 10 and base 32, the size is 40 and the filler starts at 2.
        int bottom = 0;
        for (const auto& [character, glyph] : glyphs_) {
            top = std::min(top, glyph.bounds.at.y);
            bottom = std::max(bottom, glyph.bounds.bottom());
        }
        std::string text = fmt::format("info face=\"{}\" size={} outline=0\n", name, bottom - top);
        text += fmt::format("common lineHeight={} base={} scaleW={} scaleH={} pages={} lineFillerY={}\n",
                            std::lround(pixels(recipe_.lineHeight)), recipe_.base, pageSizes_[0].width,
                            pageSizes_[0].height, kPages, recipe_.base + top);
        // The second page is packed on its own, and gives its size.
        text += fmt::format("page id=0 file=\"{}\"\n", pageFile(name, 0));
        text += fmt::format("page id=1 file=\"{}\" scaleW={} scaleH={}\n", pageFile(name, 1),
                            pageSizes_[1].width, pageSizes_[1].height);
        for (const auto& [character, glyph] : glyphs_) {
            const auto& [at, size] = glyph.onPage;
            text += fmt::format(
                "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={:.2f} page={}\n",
                static_cast<int>(character), at.x, at.y, size.width, size.height, glyph.bounds.at.x,
                recipe_.base + glyph.bounds.at.y,
                pixels(glyph.outline.advance * recipe_.em + recipe_.tracking), glyph.page);
        }
        return text + kerningLines();
    }

private:
    [[nodiscard]] double pixels(double fraction) const { return fraction * recipe_.base; }

    bool add(char32_t character) {
        const auto outline = face_.glyph(character);
        if (outline) {
            const PixelBox bounds = boundsOf(*outline);
            glyphs_[character] = {*outline, bounds, {{}, bounds.size}, pageOf(character)};
        }
        return outline.has_value();
    }

    [[nodiscard]] PixelBox boundsOf(const Typeface::Glyph& outline) const {
        // Only the path's extents are wanted, so a one-pixel bitmap is enough to trace on. They
        // come back in the painter's own units, which are base pixels despite the scale.
        Bitmap nowhere({1, 1});
        const auto painter = nowhere.painter();
        cairo_scale(painter.get(), kMasterScale, kMasterScale);
        face_.trace(painter.get(), outline, pixels(recipe_.em));
        double left = 0, top = 0, right = 0, bottom = 0;
        cairo_path_extents(painter.get(), &left, &top, &right, &bottom);
        if (right <= left)
            return {};

        // Rounding goes outwards to whole base pixels. With a margin of 1.5, a letter from 1.2 to
        // 10.3 spans floor(-0.3) = -1 to ceil(11.8) = 12, so it is 13 wide. The drop adds room
        // below only.
        const double margin = kMargin + pixels(recipe_.rim);
        const PixelPoint at{static_cast<int>(std::floor(left - margin)),
                            static_cast<int>(std::floor(top - margin))};
        return {at,
                {static_cast<int>(std::ceil(right + margin)) - at.x,
                 static_cast<int>(std::ceil(bottom + margin + pixels(recipe_.drop))) - at.y}};
    }

    void paint(cairo_t* painter, const Typeface::Glyph& outline) const {
        // From back to front: the dropped shadow, the rim, then the white letter. Without a rim
        // neither shade is drawn.
        if (recipe_.rim > 0) {
            paintShade(painter, outline, pixels(recipe_.drop), 0.55);
            paintShade(painter, outline, 0, 0.6);
        }
        face_.trace(painter, outline, pixels(recipe_.em));
        cairo_set_source_rgb(painter, 1, 1, 1);
        cairo_fill(painter);
    }

    void paintShade(cairo_t* painter, const Typeface::Glyph& outline, double drop, double alpha) const {
        // The group is painted opaque and made translucent once, at the end; otherwise the overlap
        // of fill and stroke would come out darker. It also confines the translation to this
        // shade.
        cairo_push_group(painter);
        cairo_translate(painter, 0, drop);
        face_.trace(painter, outline, pixels(recipe_.em));
        cairo_set_source_rgb(painter, 0.11, 0.05, 0.2);
        cairo_set_line_join(painter, CAIRO_LINE_JOIN_ROUND);
        // Half of the stroke falls inside the outline, so twice the rim leaves one rim's width
        // outside.
        cairo_set_line_width(painter, 2 * pixels(recipe_.rim));
        cairo_fill_preserve(painter);
        cairo_stroke(painter);
        cairo_pop_group_to_source(painter);
        cairo_paint_with_alpha(painter, alpha);
    }

    /// Only for pairs that occur inside words: the game also kerns across a space, where ". T" would close
    /// the gap.
    [[nodiscard]] std::string kerningLines() const {
        const std::pair<std::u32string_view, std::u32string_view> neighbours[] = {
            {kCapitals, kCapitals},         {kCapitals, kSmallLetters},
            {kCapitals, kClosingMarks},     {kSmallLetters, kSmallLetters},
            {kSmallLetters, kClosingMarks}, {kOpeningMarks, kCapitals},
            {kOpeningMarks, kSmallLetters}, {U".,", U"’”'\""}};
        std::string text;
        for (const auto& [firsts, seconds] : neighbours) {
            for (const char32_t first : firsts) {
                for (const char32_t second : seconds) {
                    // Kerning comes in ems, and `em` turns it into a fraction of `base`. With em
                    // 1.2 and base 40, -0.05 becomes -0.06 and is written as -2.40, while 0.008
                    // becomes 0.0096 and is dropped.
                    if (const double amount = face_.kerning(first, second) * recipe_.em;
                        std::abs(amount) >= kLeastKerning)
                        text +=
                            fmt::format("kerning first={} second={} amount={:.2f}\n", static_cast<int>(first),
                                        static_cast<int>(second), pixels(amount));
                }
            }
        }
        return text;
    }

    // Held by reference, so the recipe must outlive the baker.
    const FontRecipe& recipe_;
    Typeface face_;
    std::map<char32_t, BakedGlyph> glyphs_;
    std::array<PixelSize, kPages> pageSizes_;
};

} // namespace

std::string pageFile(const std::string& fontName, int page) {
    return page == 0 ? fontName + ".png" : fmt::format("{}_{}.png", fontName, page);
}

void bakeFont(const FontRecipe& recipe, const fs::path& fntFile) {
    const FontBaker baker(recipe);
    writeOutput(fntFile, baker.description(fntFile.stem()));
    for (int page = 0; page < FontBaker::kPages; ++page)
        baker.page(page).saveAtAllScales(fntFile.parent_path() / pageFile(fntFile.stem(), page));
}

} // namespace mw::tools
