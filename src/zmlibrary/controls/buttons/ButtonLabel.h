#pragma once

#include "engine/render/Fonts.h"
#include "engine/scene/Tint.h"

namespace mw::zm {

struct StyleServices;

/// The words on a button, centred on its origin.
class ButtonLabel : public TintableGroup {
public:
    /// An embossed label has a dark copy of itself just above it and a light one just below.
    ButtonLabel(const StyleServices& services, std::string text, SystemTextStyle style, bool emboss = false);

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    void setFillColor(const Color& color) override;

private:
    std::shared_ptr<Node> addCopy(double y, const Color& color);

    const StyleServices& services_;
    std::string text_;
    SystemTextStyle style_;
    bool emboss_;
    Color color_;
    std::shared_ptr<Node> face_;
};

} // namespace mw::zm
