/// The library's oldest labels, paragraphs and full-screen images. New screens use the style factory.
#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/Tint.h"
#include "zmlibrary/style/text/Text.h"

namespace mw::zm {

struct StyleServices;

/// One line in a box. Tinting it leaves its shadow alone.
class LegacyLabel : public TintableGroup {
public:
    struct Params {
        /// The line is centred on the top edge, and aligned between the sides.
        Bounds bounds;
        std::string text;
        double size = 20;
        std::string font{kSystemFontBold};
        Color textColor;
        Align align = Align::Center;
        bool shadow = false;
        double shadowOffSetY = 1;
    };

    LegacyLabel(const StyleServices& services, const Params& params);

    void setText(const std::string& text);
    void setFillColor(const Color& color) override { copies_.back()->setFillColor(color); }

private:
    /// The label itself is the last.
    std::vector<std::shared_ptr<Text>> copies_;
};

namespace ZMUI {

struct ParagraphParams {
    double size = 20;
    /// Times the size.
    double lineHeight = 1;
    std::string font{kSystemFont};
    Align align = Align::Left;
    Color color;
};

/// Breaks at blanks into lines of about `width` characters, each ending in a blank. A line break counts only
/// where it stands between blanks.
[[nodiscard]] std::vector<std::string> paragraphLines(std::string_view text, std::size_t width);
/// One text for each of those lines, the first a line's height below the origin.
[[nodiscard]] std::shared_ptr<Group> newParagraph(const StyleServices& services, std::string_view text,
                                                  std::size_t width, const ParagraphParams& params);

/// Centred on the screen: the file's "_960x540" variant on Android, its "_1024x768" one on an iPad, and
/// elsewhere the file itself at `size`. A missing file is an error.
std::shared_ptr<Image> newImageAllRect(const StyleServices& services, Group& group, const std::string& file,
                                       Size size);

/// The colours that emboss a text of this colour.
[[nodiscard]] Color highlightFor(const Color& textColor);
[[nodiscard]] Color shadowFor(const Color& textColor);

} // namespace ZMUI
} // namespace mw::zm
