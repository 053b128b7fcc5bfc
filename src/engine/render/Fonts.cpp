#include "engine/render/Fonts.h"

#include "base/Text.h"
#include "engine/render/Surface.h"
#include "engine/render/Viewport.h"
#include "engine/system/Files.h"

#include <SDL_ttf.h>

#include <map>

namespace mw {
namespace {

using Face = std::shared_ptr<TTF_Font>;

/// Each face keeps the font library started, because a texture may outlive its engine.
Face openFace(const std::filesystem::path& file, int pixelSize) {
    TTF_Init();
    TTF_Font* const font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        TTF_Quit();
        throw Error("Cannot open the font " + file.string());
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return {font, [](TTF_Font* open) {
                TTF_CloseFont(open);
                TTF_Quit();
            }};
}

int widthOf(TTF_Font* font, const std::string& line) {
    int width = 0;
    TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
    return width;
}

/// How many characters of `rest` go on the next line: up to a space where there is one, and at least one.
std::size_t charactersThatFit(TTF_Font* font, std::u32string_view rest, int maxWidth) {
    // No character is narrower than a pixel, so a long paragraph needn't be measured to its end.
    const std::string start = text::fromCodePoints(rest.substr(0, static_cast<std::size_t>(maxWidth) + 1));
    int count = 0;
    TTF_MeasureUTF8(font, start.c_str(), maxWidth, nullptr, &count);
    const auto fitting = static_cast<std::size_t>(std::max(count, 1));
    if (fitting >= rest.size())
        return rest.size();
    const std::size_t space = rest.rfind(U' ', fitting);
    return space == std::u32string_view::npos || space == 0 ? fitting : space;
}

std::vector<std::string> breakLines(TTF_Font* font, std::string_view content, int maxWidth) {
    std::vector<std::string> lines;
    for (const std::string_view paragraph : text::split(content, '\n')) {
        const std::u32string characters = text::toCodePoints(paragraph);
        std::u32string_view rest = characters;
        do {
            const std::size_t count = maxWidth > 0 ? charactersThatFit(font, rest, maxWidth) : rest.size();
            lines.push_back(text::fromCodePoints(rest.substr(0, count)));
            rest.remove_prefix(count);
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
        if (const Surface ink{TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255})}) {
            const int spare = size.width - ink->w;
            copyInto(bitmap, *ink,
                     align == Align::Left     ? 0
                     : align == Align::Center ? spare / 2
                                              : spare,
                     top);
        }
        top += TTF_FontHeight(font);
    }
    bitmap.premultiply();
    return bitmap;
}

} // namespace

struct Fonts::Faces {
    const Files& files;
    std::map<std::pair<std::string, int>, Face> open;

    const Face& get(const std::string& name, int pixelSize) {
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
    const auto toPixels = [density](double units) { return static_cast<int>(std::lround(units * density)); };

    const Face face = faces_->get(style.font, std::max(1, toPixels(style.fontSize)));
    std::vector<std::string> lines = breakLines(face.get(), text, toPixels(style.width));

    PixelSize size{toPixels(style.width), toPixels(style.height)};
    if (size.width <= 0)
        for (const std::string& line : lines)
            size.width = std::max({size.width, widthOf(face.get(), line), 1});
    if (size.height <= 0)
        size.height = TTF_FontHeight(face.get()) * static_cast<int>(lines.size());

    return std::make_shared<Texture>(size, density,
                                     [face, lines = std::move(lines), size, align = style.align] {
                                         return paint(face.get(), lines, size, align);
                                     });
}

} // namespace mw
