/*
 * Draws a text from the pictures of a font. Constructor, setFont, setFontSize and layOut each
 * build a fresh layout, which box() measures and draw() turns into quads, line by line. The layout
 * points into the font's glyphs, so font_ and layout_ have to change together.
 */
#include "zmlibrary/style/text/BitmapText.h"

namespace mw::zm {

// The font must not be null, as its base is the default size. layout_ is built from font_,
// fontSize_ and limits_, so it has to stay declared after them.
BitmapText::BitmapText(std::shared_ptr<const BitmapFont> font, TextSpec spec)
    : Text(std::move(spec.text)), font_(std::move(font)),
      fontSize_(spec.fontSize.value_or(font_->base)), limits_{spec.width, spec.height}, align_(spec.align),
      colors_(std::move(spec.colorForCharacter)), layout_(*font_, text(), fontSize_, limits_.width) {}

void BitmapText::setFont(std::shared_ptr<const BitmapFont> font) {
    font_ = std::move(font);
    layOut();
}

void BitmapText::setFontSize(double size) {
    fontSize_ = size;
    layOut();
}

void BitmapText::layOut() {
    layout_ = TextLayout(*font_, text(), fontSize_, limits_.width);
}

std::optional<Bounds> BitmapText::box() const {
    return Bounds::around(
        {}, {std::max(limits_.width, layout_.size.width), std::max(limits_.height, layout_.size.height)});
}

void BitmapText::draw(Batch& batch, const DrawState& state) const {
    const Bounds whole = *box();
    if (!batch.canShow(state.transform, whole))
        return;

    // The share of the spare width that goes left of a line: in a box 200 wide, a line of 120
    // starts 0, 40 or 80 from the left edge.
    const double indentShare = align_ == Align::Left ? 0 : align_ == Align::Center ? 0.5 : 1;
    Material material = material_;
    for (const TextLayout::Line& line : layout_.lines) {
        const Transform placed{.tx = whole.xMin + indentShare * (whole.width() - line.box.width()),
                               .ty = -layout_.size.height / 2};
        const DrawState lineState{state.transform * placed, state.alpha};
        if (!batch.canShow(lineState.transform, line.box))
            continue;
        for (const TextLayout::Glyph& glyph : line.glyphs) {
            const auto own = colors_.find(glyph.bytePosition);
            const BitmapFont::Page& page = font_->pages[glyph.source->page];
            // Turns page pixels into shares of the page: x 64 on a page 256 wide becomes 0.25.
            const Transform toUv{.a = 1 / page.size.width, .d = 1 / page.size.height};
            material.texture = page.texture;
            batch.quad(material, lineState, glyph.box, toUv.apply(glyph.source->frame),
                       own == colors_.end() ? fillColor() : own->second);
        }
    }
}

} // namespace mw::zm
