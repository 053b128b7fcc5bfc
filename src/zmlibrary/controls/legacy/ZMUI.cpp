/*
 * Builds single-line labels, paragraphs broken by character count, and centred screen images.
 * Texts come from the bitmap text service and are placed by an anchor taken from their alignment;
 * paragraphLines does the breaking and newParagraph stacks the result. The two emboss colours
 * depend on whether the text counts as bright.
 */
#include "zmlibrary/controls/legacy/ZMUI.h"

#include "base/Text.h"
#include "engine/render/Textures.h"
#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/text/ZMBitmapText.h"

namespace mw::zm {
namespace {

constexpr double kAndroidImageScale = 16.0 / 27;
constexpr double kIPadImageScale = 15.0 / 32;

bool isBright(const Color& color) {
    // The mean of the channels on a scale of 255: (1, 0.5, 0) gives 0.5 * 255 = 127.5, which is
    // just bright.
    return (color.r + color.g + color.b) / 3 * 255 > 127;
}

double anchorOf(Align align) {
    return align == Align::Left ? 0 : align == Align::Right ? 1 : 0.5;
}

} // namespace

LegacyLabel::LegacyLabel(const StyleServices& services, const Params& params) {
    const double anchor = anchorOf(params.align);
    const auto addCopy = [&](const Color& color, double drop) {
        Text& copy = *copies_.emplace_back(
            insert(services.bitmapText.newText({params.text, params.font, params.size})));
        copy.setFillColor(color);
        copy.setAnchor(anchor, 0.5);
        // Right-aligned in a box from 10 to 210, the anchor 1 puts the text's right edge at 10 +
        // 200 * 1 = 210.
        copy.setPosition(params.bounds.xMin + params.bounds.width() * anchor, params.bounds.yMin + drop);
    };
    // The shadow has to come first: setFillColor recolours the last copy, which must be the label.
    if (params.shadow)
        addCopy(ZMUI::shadowFor(params.textColor), params.shadowOffSetY);
    addCopy(params.textColor, 0);
}

void LegacyLabel::setText(const std::string& text) {
    for (const auto& copy : copies_)
        copy->setText(text);
}

namespace ZMUI {

std::vector<std::string> paragraphLines(std::string_view text, std::size_t width) {
    std::vector<std::string> lines(1);
    for (const std::string_view piece : text::split(text, ' ')) {
        // The blank after a word counts towards the line's size. At width 5, "ab cd ef" gives "ab
        // cd " and "ef ", since 3 + 2 still fits and 6 + 2 does not.
        if (piece == "\n" || lines.back().size() + piece.size() > width)
            lines.emplace_back();
        if (piece != "\n")
            lines.back().append(piece).push_back(' ');
    }
    return lines;
}

std::shared_ptr<Group> newParagraph(const StyleServices& services, std::string_view text, std::size_t width,
                                    const ParagraphParams& params) {
    auto paragraph = std::make_shared<Group>();
    for (const std::string& words : paragraphLines(text, width)) {
        const auto line = paragraph->insert(services.bitmapText.newText({words, params.font, params.size}));
        line->setFillColor(params.color);
        line->setAnchor(anchorOf(params.align), 0.5);
        // numChildren already counts this line, so at size 20 and line height 1 the lines stand at
        // 20, 40 and so on.
        line->setY(params.size * params.lineHeight * static_cast<double>(paragraph->numChildren()));
    }
    return paragraph;
}

std::shared_ptr<Image> newImageAllRect(const StyleServices& services, Group& group, const std::string& file,
                                       Size size) {
    const ZMDevices& platform = services.platform;
    Textures& textures = services.engine.textures();
    std::shared_ptr<Image> image;
    if (platform.android || platform.iPad) {
        image = group.add<Image>(
            *textures.loadExact(text::replaced(file, ".", platform.android ? "_960x540." : "_1024x768.")));
        // A 960 by 540 image comes out about 569 by 320, a 1024 by 768 one 480 by 360.
        image->setScale(platform.android ? kAndroidImageScale : kIPadImageScale);
    } else {
        image = group.add<Image>(*textures.load(file), size);
    }
    image->setPosition(services.screen.center());
    return image;
}

Color highlightFor(const Color& textColor) {
    return Color::bytes(255, 255, 255, isBright(textColor) ? 20 : 140);
}

Color shadowFor(const Color& textColor) {
    return Color::bytes(0, 0, 0, isBright(textColor) ? 128 : 20);
}

} // namespace ZMUI
} // namespace mw::zm
