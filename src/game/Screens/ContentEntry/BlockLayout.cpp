/*
 * Stacks the tokens of one block's markup from top to bottom and works out where each paragraph,
 * picture and trigger goes. The tokens pass one by one through a compositor whose running height
 * serves as its cursor: text and drawings push it down, while triggers take their place from it
 * and leave it as it is. Flags, text heights and drawing heights are asked of the typesetter.
 */
#include "game/Screens/ContentEntry/BlockLayout.h"

#include "base/Text.h"
#include "game/Screens/ContentEntry/ContentEntryStylesheet.h"

namespace mw::game {
namespace {

using markup::Token;

/// A block is measured from this far above its origin, and an empty one reaches as far below.
constexpr double kMarkerRadius = 1;

class Compositor {
public:
    Compositor(double marginTop, const BlockLayout::Typesetter& typesetter)
        : marginTop_(marginTop), typesetter_(typesetter) {
        reachDownTo(kMarkerRadius);
    }

    void add(const Token& token) {
        if (token.type == Token::Type::Text)
            addRun(typesetter_.interpolateFlags(token.value));
        else if (token.type == Token::Type::Image || token.type == Token::Type::Sprite)
            addPicture(token);
        else if (token.isTrigger())
            addTrigger(token);
    }

    BlockLayout take() { return std::move(layout_); }

private:
    /// What the last paragraph does with the next run.
    enum class Last { None, Closed, SplitByTrigger };

    // The height includes the radius below the given bottom, so an untouched block is 1 + 1 = 2
    // high and, with a top margin of 10, its first paragraph starts at 12.
    void reachDownTo(double bottom) { layout_.height = bottom + kMarkerRadius; }

    void measureLastParagraph() {
        const BlockLayout::Paragraph& paragraph = layout_.paragraphs.back();
        reachDownTo(paragraph.y + typesetter_.paragraphHeight(paragraph.text));
    }

    void addRun(const std::string& run) {
        if (last_ == Last::SplitByTrigger) {
            // The paragraph grows in place and is measured again from its own y, so the height is
            // replaced, not added to. Line breaks in the run stay inside it.
            layout_.paragraphs.back().text += run;
            measureLastParagraph();
            return;
        }
        double gap = marginTop_;
        for (const auto& line : text::split(run, '\n')) {
            if (line.empty())
                continue;
            layout_.paragraphs.push_back({std::string(line), layout_.height + gap});
            measureLastParagraph();
            last_ = Last::Closed;
            gap = ContentEntryStylesheet::kParagraphGap;
        }
    }

    void addPicture(const Token& token) {
        const Result<markup::Drawing> drawing = markup::parseDrawing(token);
        const Result<double> height = drawing ? typesetter_.drawingHeight(*drawing) : drawing.failure();
        // Reset even for a malformed drawing, so that text after it starts a new paragraph.
        last_ = Last::None;
        if (!height)
            return layout_.faults.push_back(height.error());
        layout_.pictures.push_back({*drawing, layout_.height + marginTop_});
        reachDownTo(layout_.pictures.back().y + *height);
    }

    void addTrigger(const Token& token) {
        if (const auto action = markup::parseTrigger(token))
            layout_.triggers.push_back({*action, layout_.height + marginTop_});
        else
            layout_.faults.push_back(action.error());
        // A malformed trigger splits the paragraph as well.
        if (last_ == Last::Closed)
            last_ = Last::SplitByTrigger;
    }

    double marginTop_;
    const BlockLayout::Typesetter& typesetter_;
    BlockLayout layout_;
    Last last_ = Last::None;
};

} // namespace

BlockLayout BlockLayout::of(std::string_view label, double marginTop, const Typesetter& typesetter) {
    Compositor compositor(marginTop, typesetter);
    for (const Token& token : markup::tokenize(label))
        compositor.add(token);
    return compositor.take();
}

} // namespace mw::game
