#pragma once

#include "engine/render/Fonts.h"
#include "engine/scene/Painted.h"

#include <map>
#include <string>

namespace mw::zm {

/// Colours by position in a text, counted in bytes from 1. A character takes that of its last byte.
using CharacterColors = std::map<std::size_t, Color>;

/// What a text is made from.
struct TextSpec {
    std::string text;
    std::string font;
    /// The font's own when absent.
    std::optional<double> fontSize;
    /// Above 0, lines wrap at this width and the box has it.
    double width = 0;
    /// Above 0, the box has this height.
    double height = 0;
    Align align = Align::Left;
    /// Only bitmap fonts show these; they outlast a change of the fill colour and of the text.
    CharacterColors colorForCharacter;
};

/// Words on screen, whatever they are drawn with. They are measured as soon as they are set.
class Text : public Painted {
public:
    [[nodiscard]] const std::string& text() const { return text_; }
    /// Setting the text that is already shown costs nothing.
    void setText(std::string text) {
        if (text == text_)
            return;
        text_ = std::move(text);
        layOut();
    }

    [[nodiscard]] std::string_view shownText() const override { return text_; }

protected:
    explicit Text(std::string text) : text_(std::move(text)) {}
    virtual void layOut() = 0;

private:
    std::string text_;
};

} // namespace mw::zm
