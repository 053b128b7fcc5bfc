/*
 * Sets a text in lines of placed glyphs. The constructor takes characters off the text and feeds
 * them to a Typesetter, which collects glyphs into a word, moves the word to its line when a
 * space, a line break or the end closes it, and stacks the lines in finish(). Until a word is
 * closed its boxes are relative to the word, so it can still go to the next line whole.
 */
#include "zmlibrary/style/text/TextLayout.h"

#include "base/Text.h"

#include <utility>

namespace mw::zm {
namespace {

using Line = TextLayout::Line;

void shift(Bounds& box, Vec2 by) {
    box = Bounds::at(box.topLeft() + by, box.size());
}

/// Takes the first character off `rest`; a malformed one is a single byte with the code 0.
char32_t takeCharacter(std::string_view& rest) {
    // The lead byte tells the length: 0xc3 announces two bytes, 0xe2 three. When these don't
    // decode to one character, a single byte is dropped and reading resumes at the next, so one
    // bad byte doesn't swallow its neighbours. A genuine U+FFFD counts as malformed too.
    const auto lead = static_cast<unsigned char>(rest.front());
    const std::string_view bytes = rest.substr(0, lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4);
    const std::u32string decoded = lead < 0x80 ? std::u32string(1, lead) : text::toCodePoints(bytes);
    const bool wellFormed = decoded.size() == 1 && decoded.front() != U'\uFFFD';
    rest.remove_prefix(wellFormed ? bytes.size() : 1);
    return wellFormed ? decoded.front() : 0;
}

/// Gathers glyphs into a word, and words into lines.
class Typesetter {
public:
    // With a base of 41, size 21 gives a scale of 0.5. The first line is opened here because
    // overflows() and closeWord() read lines_.back().
    Typesetter(const BitmapFont& font, double size, double maxWidth)
        : font_(font), scale_((size - 1) / font.base), maxWidth_(maxWidth) {
        startLine();
    }

    void add(char32_t code, std::size_t bytePosition) {
        const BitmapFont::Glyph* const glyph = font_.glyph(code);
        if (code == U' ' || code == U'\n') {
            // The space's width goes to the pen of the word before it, so it moves the next word
            // but doesn't count in the overflow test. Two spaces in a row close an empty word,
            // which places nothing yet still adds its width.
            pen_ += glyph ? glyph->xAdvance * scale_ : 0;
            if (overflows() && lineHasWord_)
                startLine();
            closeWord(code == U'\n');
        } else if (glyph) {
            if (glyph->hasFrame())
                addGlyph(code, *glyph, bytePosition);
            pen_ += (glyph->xAdvance + font_.outline / 2) * scale_;
        }
    }

    std::vector<Line> finish() && {
        if (overflows())
            startLine();
        closeWord(false);

        // Each line hangs from its place by the top of its box.
        double top = 0;
        // Tops are lineHeight * scale_ apart whatever the boxes' heights: with 40 and 0.5 they lie
        // at 0, 20 and 40.
        for (Line& line : lines_) {
            const Vec2 by{0, top - line.box.yMin};
            shift(line.box, by);
            for (TextLayout::Glyph& glyph : line.glyphs)
                shift(glyph.box, by);
            top += font_.lineHeight * scale_;
        }
        return std::move(lines_);
    }

private:
    [[nodiscard]] bool overflows(double extra = 0) const {
        // wordBox_ keeps the box of the last closed word, so it counts only while word_ holds
        // glyphs.
        return maxWidth_ > 0 &&
               lines_.back().box.width() + (word_.empty() ? 0 : wordBox_.width()) + extra > maxWidth_;
    }

    void startLine() {
        lines_.push_back({.box = Bounds::at({0, font_.lineFillerY * scale_}, {1, font_.size * scale_})});
        wordPosition_ = 0;
        lineHasWord_ = false;
    }

    void addGlyph(char32_t code, const BitmapFont::Glyph& glyph, std::size_t bytePosition) {
        const Size size{glyph.frame.width() * scale_, glyph.frame.height() * scale_};
        // With a limit of 100, a line of 60, a word of 30 and a glyph of 15 make 105. The
        // unfinished word then moves to a new line, or, if it has the line to itself, is broken
        // before this glyph.
        if (overflows(size.width) && !word_.empty()) {
            if (lineHasWord_)
                startLine();
            else
                closeWord(true);
        }
        pen_ += font_.kerning(std::exchange(previous_, code), code) * scale_;
        const Bounds box = Bounds::at(glyph.offset * scale_ + Vec2{pen_, 0}, size);
        wordBox_ = word_.empty() ? box : wordBox_.united(box);
        word_.push_back({&glyph, box, bytePosition});
    }

    // Moves the word's glyphs from their own origin to the line and widens the line's box by them.
    // The next word starts where the pen stood, not where the ink ended. A word whose ink begins
    // at y 30 over a baseline at 25 is raised by 5.
    void closeWord(bool lineBreak) {
        // The word's ink begins exactly at its position, and no lower than the baseline.
        const Vec2 by{wordPosition_ - wordBox_.xMin, std::min(0.0, font_.base * scale_ - wordBox_.yMin)};
        Line& line = lines_.back();
        for (TextLayout::Glyph& glyph : word_) {
            shift(glyph.box, by);
            line.box = line.box.united(glyph.box);
            line.glyphs.push_back(glyph);
        }
        word_.clear();
        lineHasWord_ = true;
        wordPosition_ += std::exchange(pen_, 0);
        if (lineBreak)
            startLine();
    }

    const BitmapFont& font_;
    double scale_;
    double maxWidth_;
    std::vector<Line> lines_;
    std::vector<TextLayout::Glyph> word_;
    Bounds wordBox_;
    double wordPosition_ = 0;
    double pen_ = 0;
    char32_t previous_ = 0;
    bool lineHasWord_ = false;
};

} // namespace

TextLayout::TextLayout(const BitmapFont& font, std::string_view text, double fontSize, double maxWidth) {
    Typesetter typesetter(font, fontSize, maxWidth);
    for (std::string_view rest = text; !rest.empty();) {
        const char32_t code = takeCharacter(rest);
        // What has been taken so far is the position of the character's last byte: in "é!" the
        // first gets 2 and the second 3.
        typesetter.add(code, text.size() - rest.size());
    }
    lines = std::move(typesetter).finish();
    for (const Line& line : lines)
        size = {std::max(size.width, line.box.xMax), std::max(size.height, line.box.yMax)};
}

} // namespace mw::zm
