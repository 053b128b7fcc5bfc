#pragma once

#include "zmlibrary/style/text/Text.h"
#include "zmlibrary/style/text/TextLayout.h"

namespace mw::zm {

/// Text drawn glyph by glyph from a bitmap font, in one draw call for each page of the font.
/// With a height, the lines sit centred in it.
class BitmapText final : public Text {
public:
    /// The font that `spec` names is not looked at.
    BitmapText(std::shared_ptr<const BitmapFont> font, TextSpec spec);

    [[nodiscard]] const BitmapFont& font() const { return *font_; }
    void setFont(std::shared_ptr<const BitmapFont> font);
    [[nodiscard]] double fontSize() const { return fontSize_; }
    void setFontSize(double size);
    /// Changing it moves the lines without setting them again.
    [[nodiscard]] Align align() const { return align_; }
    void setAlign(Align align) { align_ = align; }

    [[nodiscard]] const TextLayout& layout() const { return layout_; }
    [[nodiscard]] std::optional<Bounds> box() const override;

private:
    void layOut() override;
    void draw(Batch& batch, const DrawState& state) const override;

    std::shared_ptr<const BitmapFont> font_;
    double fontSize_;
    Size limits_;
    Align align_;
    CharacterColors colors_;
    TextLayout layout_;
};

} // namespace mw::zm
