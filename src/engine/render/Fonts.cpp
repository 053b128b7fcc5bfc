/*
 * Turns text into textures through a font library that is loaded on first use. Typesetting finds
 * or opens a face for the font and its size in pixels, breaks the text into lines, settles the
 * box, and gives the texture a function that paints those lines later. Measuring and painting thus
 * work in the same pixels and with the same face. Open faces are kept by name and size, and each
 * painting function holds a share of its own, so a face closes only when the last holder lets go.
 */
#include "engine/render/Fonts.h"

#include "base/Text.h"
#include "engine/render/Surface.h"
#include "engine/render/Viewport.h"
#include "engine/system/Files.h"
#include "engine/system/SharedLibrary.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>

namespace mw {
namespace {

/// The font library is loaded with the first text, since it brings half a dozen more behind it that a start
/// needn't wait for.
struct FontLibrary {
    SharedLibrary library;
    // decltype only looks at the declaration, so the program needs no symbol of the font library
    // when it is linked, while each call is still checked against the header.
    decltype(&::TTF_Init) init = nullptr;
    decltype(&::TTF_Quit) quit = nullptr;
    decltype(&::TTF_OpenFont) openFont = nullptr;
    decltype(&::TTF_CloseFont) closeFont = nullptr;
    decltype(&::TTF_SetFontHinting) setFontHinting = nullptr;
    decltype(&::TTF_SizeUTF8) sizeUtf8 = nullptr;
    decltype(&::TTF_MeasureUTF8) measureUtf8 = nullptr;
    decltype(&::TTF_RenderUTF8_Blended) renderUtf8Blended = nullptr;
    decltype(&::TTF_FontHeight) fontHeight = nullptr;
};

constexpr const char* kFontLibraryFile = "libSDL2_ttf-2.0.so.0";

Result<std::unique_ptr<const FontLibrary>> loadFontLibrary() {
    return loadFunctions<FontLibrary>(
        kFontLibraryFile,
        {.unloadable = "The font library can't be loaded: ", .unusable = "The font library can't be used: "},
        [](const SharedLibrary& found, FontLibrary& fonts) -> std::vector<Status> {
            return {found.find(fonts.init, "TTF_Init"),
                    found.find(fonts.quit, "TTF_Quit"),
                    found.find(fonts.openFont, "TTF_OpenFont"),
                    found.find(fonts.closeFont, "TTF_CloseFont"),
                    found.find(fonts.setFontHinting, "TTF_SetFontHinting"),
                    found.find(fonts.sizeUtf8, "TTF_SizeUTF8"),
                    found.find(fonts.measureUtf8, "TTF_MeasureUTF8"),
                    found.find(fonts.renderUtf8Blended, "TTF_RenderUTF8_Blended"),
                    found.find(fonts.fontHeight, "TTF_FontHeight")};
        });
}

/// Throws when the library can't be loaded, as when a font can't be opened.
const FontLibrary& ttf() {
    // Loaded once for the whole program, and the outcome is kept: after a failure, later calls
    // throw again without another attempt.
    static const Result<std::unique_ptr<const FontLibrary>> library = loadFontLibrary();
    return **library;
}

using Face = std::shared_ptr<TTF_Font>;

/// Each face keeps the font library started, because a texture may outlive its engine.
Face openFace(const std::filesystem::path& file, int pixelSize) {
    // The library counts its starts, so each init needs one quit: below when the font doesn't
    // open, otherwise in the face's deleter, where the font must be closed first.
    ttf().init();
    TTF_Font* const font = ttf().openFont(file.c_str(), pixelSize);
    if (!font) {
        ttf().quit();
        throw Error("Cannot open the font " + file.string());
    }
    ttf().setFontHinting(font, TTF_HINTING_LIGHT);
    return {font, [](TTF_Font* open) {
                ttf().closeFont(open);
                ttf().quit();
            }};
}

int widthOf(TTF_Font* font, const std::string& line) {
    int width = 0;
    ttf().sizeUtf8(font, line.c_str(), &width, nullptr);
    return width;
}

/// How many characters of `rest` go on the next line: up to a space where there is one, and at least one.
std::size_t charactersThatFit(TTF_Font* font, std::u32string_view rest, int maxWidth) {
    // No character is narrower than a pixel, so a long paragraph needn't be measured to its end.
    const std::string start = text::fromCodePoints(rest.substr(0, static_cast<std::size_t>(maxWidth) + 1));
    int count = 0;
    ttf().measureUtf8(font, start.c_str(), maxWidth, nullptr, &count);
    // Even when not one character fits, one is taken, or breakLines would never get to the end of
    // the paragraph.
    const auto fitting = static_cast<std::size_t>(std::max(count, 1));
    if (fitting >= rest.size())
        return rest.size();
    // The search includes the character just after those that fit, so a word that ends exactly at
    // the edge stays whole: with 7 fitting of "one two three", the space at 7 is found and the
    // line is "one two". A space at 0 is passed over, since it would give an empty line.
    const std::size_t space = rest.rfind(U' ', fitting);
    return space == std::u32string_view::npos || space == 0 ? fitting : space;
}

std::vector<std::string> breakLines(TTF_Font* font, std::string_view content, int maxWidth) {
    std::vector<std::string> lines;
    for (const std::string_view paragraph : text::split(content, '\n')) {
        const std::u32string characters = text::toCodePoints(paragraph);
        std::u32string_view rest = characters;
        // The body runs before the test, so an empty paragraph still gives an empty line and blank
        // lines in the text are kept.
        do {
            const std::size_t count = maxWidth > 0 ? charactersThatFit(font, rest, maxWidth) : rest.size();
            lines.push_back(text::fromCodePoints(rest.substr(0, count)));
            rest.remove_prefix(count);
            // Only the one space at the break is dropped; the others of a run begin the next line.
            if (rest.starts_with(U' '))
                rest.remove_prefix(1);
        } while (!rest.empty());
    }
    return lines;
}

Bitmap paint(TTF_Font* font, const std::vector<std::string>& lines, PixelSize size, Align align) {
    Bitmap bitmap = Bitmap::blank(size);
    int top = 0;
    for (const std::string& line : lines) {
        // A line for which the library gives no surface is left blank but still takes up its
        // height.
        if (const Surface ink{ttf().renderUtf8Blended(font, line.c_str(), {255, 255, 255, 255})}) {
            // What the line leaves free of the box: a line of 60 pixels in a box of 100 starts at
            // 0, 20 or 40.
            const int spare = size.width - ink->w;
            copyInto(bitmap, *ink,
                     align == Align::Left     ? 0
                     : align == Align::Center ? spare / 2
                                              : spare,
                     top);
        }
        top += ttf().fontHeight(font);
    }
    // The library renders with straight alpha, while a Bitmap holds premultiplied colours, so this
    // comes once, after the last line is copied.
    bitmap.premultiply();
    return bitmap;
}

} // namespace

struct Fonts::Faces {
    const Files& files;
    std::map<std::pair<std::string, int>, Face> open;

    const Face& get(const std::string& name, int pixelSize) {
        // The entry is made before the font is opened. If opening throws, it stays null and the
        // next call tries again. An unknown name keeps the system font under its own key.
        Face& face = open[{name, pixelSize}];
        if (!face) {
            const std::string file = "fonts/" + name + ".ttf";
            face = openFace(*files.path(files.exists(file) ? file : "fonts/system.ttf"), pixelSize);
        }
        return face;
    }
};

Fonts::Fonts(const Files& files, const Viewport& viewport)
    : viewport_(viewport), faces_(new Faces{files, {}}) {}

Fonts::~Fonts() = default;

TexturePtr Fonts::typeset(std::string_view text, const SystemTextStyle& style) {
    // At least two pixels to the unit, so that the text stays sharp when the window is enlarged.
    const double density = std::max(2.0, viewport_.pixelsPerUnit());
    // At a density of 2 a font size of 14 becomes 28 pixels. A width or height of 0 stays 0, which
    // breakLines and the box below take as no limit.
    const auto toPixels = [density](double units) { return static_cast<int>(std::lround(units * density)); };

    const Face face = faces_->get(style.font, std::max(1, toPixels(style.fontSize)));
    std::vector<std::string> lines = breakLines(face.get(), text, toPixels(style.width));

    PixelSize size{toPixels(style.width), toPixels(style.height)};
    // The box takes the widest line, and at least one pixel, so that text without any ink still
    // has a width.
    if (size.width <= 0)
        for (const std::string& line : lines)
            size.width = std::max({size.width, widthOf(face.get(), line), 1});
    // This has to be the same step from line to line as in paint, or the last lines would be cut
    // off or leave a gap.
    if (size.height <= 0)
        size.height = ttf().fontHeight(face.get()) * static_cast<int>(lines.size());

    // The function takes the face by value, since the text may be painted after this call or after
    // Fonts itself is gone.
    return std::make_shared<Texture>(size, density,
                                     [face, lines = std::move(lines), size, align = style.align] {
                                         return paint(face.get(), lines, size, align);
                                     });
}

} // namespace mw
