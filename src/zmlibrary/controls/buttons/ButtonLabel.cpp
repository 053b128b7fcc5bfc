/*
 * Draws a button's text as one copy, or as three when embossed, and rebuilds them all when the
 * text changes. The colour is kept apart from the copies, so it survives a rebuild.
 */
#include "zmlibrary/controls/buttons/ButtonLabel.h"

#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/text/ZMBitmapText.h"

namespace mw::zm {
namespace {

constexpr double kEmbossDepth = 0.5;
constexpr double kEmbossAlpha = 0.5;

} // namespace

ButtonLabel::ButtonLabel(const StyleServices& services, std::string text, SystemTextStyle style, bool emboss)
    : services_(services), style_(std::move(style)), emboss_(emboss) {
    setText(std::move(text));
}

void ButtonLabel::setText(std::string text) {
    // Stored before the copies are made, as `addCopy` reads it.
    text_ = std::move(text);
    removeAll();
    if (emboss_) {
        addCopy(-kEmbossDepth, kBlack.withAlpha(kEmbossAlpha));
        addCopy(kEmbossDepth, kWhite.withAlpha(kEmbossAlpha));
    }
    // Added last, so that it is drawn over the emboss copies; `setFillColor` later tints this copy
    // alone.
    face_ = addCopy(0, color_);
}

void ButtonLabel::setFillColor(const Color& color) {
    color_ = color;
    tint(*face_, color);
}

std::shared_ptr<Node> ButtonLabel::addCopy(double y, const Color& color) {
    const auto copy = insert(services_.bitmapText.newText(
        {text_, style_.font, style_.fontSize, style_.width, style_.height, style_.align}));
    copy->setY(y);
    tint(*copy, color);
    return copy;
}

} // namespace mw::zm
