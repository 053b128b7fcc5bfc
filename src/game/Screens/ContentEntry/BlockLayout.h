/// Where the paragraphs, drawings and triggers of one block of the story go. Needs no display, so the content
/// checker lays a text out exactly as the screen does.
#pragma once

#include "game/Models/Story/Directions.h"

namespace mw::game {

/// Every `y` is a top edge, counted from the top of the block.
struct BlockLayout {
    /// What the layout has to ask of its surroundings.
    struct Typesetter {
        std::function<std::string(std::string_view run)> interpolateFlags;
        std::function<double(const std::string& paragraph)> paragraphHeight;
        std::function<Result<double>(const markup::Drawing&)> drawingHeight;
    };

    struct Paragraph {
        std::string text;
        double y = 0;
    };

    struct Picture {
        markup::Drawing drawing;
        double y = 0;
    };

    struct Trigger {
        markup::TriggerAction action;
        double y = 0;
    };

    /// Once a trigger has followed a paragraph, all further text up to the next drawing is joined to it.
    [[nodiscard]] static BlockLayout of(std::string_view label, double marginTop,
                                        const Typesetter& typesetter);

    std::vector<Paragraph> paragraphs;
    std::vector<Picture> pictures;
    std::vector<Trigger> triggers;
    /// Why each malformed token was left out.
    std::vector<std::string> faults;
    double height = 0;
};

} // namespace mw::game
