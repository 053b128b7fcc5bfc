#pragma once

#include "engine/render/Fonts.h"
#include "engine/scene/Painted.h"

namespace mw {

/// Text in one of the platform's outline fonts. It is measured as soon as it is set.
class SystemText : public Painted {
public:
    SystemText(Fonts& fonts, std::string text, SystemTextStyle style = {});

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    [[nodiscard]] const SystemTextStyle& style() const { return style_; }
    void setStyle(SystemTextStyle style);

    [[nodiscard]] std::optional<Bounds> box() const override;
    [[nodiscard]] std::string_view shownText() const override { return text_; }

protected:
    void draw(Batch& batch, const DrawState& state) const override;

private:
    Fonts& fonts_;
    std::string text_;
    SystemTextStyle style_;
};

} // namespace mw
