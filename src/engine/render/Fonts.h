#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <string_view>

namespace mw {

class Files;
class Viewport;

inline constexpr std::string_view kSystemFont = "system";
inline constexpr std::string_view kSystemFontBold = "system-bold";

enum class Align { Left, Center, Right };

struct SystemTextStyle {
    /// The resource "fonts/<font>.ttf"; an unknown name gives the system font.
    std::string font{kSystemFont};
    double fontSize = 14;
    /// Above 0 the text wraps at this width and its box has it; otherwise the box fits the text.
    double width = 0;
    /// Above 0 the box has this height and cuts off what does not fit.
    double height = 0;
    Align align = Align::Left;
};

/// Sets text in the outline fonts, as sharp as the screen allows.
class Fonts {
public:
    Fonts(const Files& files, const Viewport& viewport);
    ~Fonts();

    /// White on clear, as large as the text's box. Line breaks and runs of spaces are kept.
    [[nodiscard]] TexturePtr typeset(std::string_view text, const SystemTextStyle& style);

private:
    struct Faces;

    const Viewport& viewport_;
    std::unique_ptr<Faces> faces_;
};

} // namespace mw
