/*
 * Typesets a string into a texture when its text or style is set, so that measuring and drawing
 * only read the finished texture.
 */
#include "engine/scene/SystemText.h"

namespace mw {

SystemText::SystemText(Fonts& fonts, std::string text, SystemTextStyle style)
    : fonts_(fonts), text_(std::move(text)) {
    // The text is already stored, so this typesets it and gives box() a texture to measure.
    setStyle(std::move(style));
}

void SystemText::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    material_.texture = fonts_.typeset(text_, style_);
}

void SystemText::setStyle(SystemTextStyle style) {
    style_ = std::move(style);
    material_.texture = fonts_.typeset(text_, style_);
}

std::optional<Bounds> SystemText::box() const {
    return Bounds::around({}, material_.texture->size());
}

void SystemText::draw(Batch& batch, const DrawState& state) const {
    if (!text_.empty())
        batch.quad(material_, state, *box(), Batch::kWholeTexture, fillColor());
}

} // namespace mw
