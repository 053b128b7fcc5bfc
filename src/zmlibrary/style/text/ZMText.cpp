/*
 * Builds texts out of other Text objects and passes changes on to them. In ShadowText and
 * UpdatableText, setText() stores the string and calls layOut(), which hands it to the inner
 * texts. UpdatableText counts by timer steps that each set a new label, while LineSpacedText is a
 * group that reuses its lines from one setText() to the next.
 */
#include "zmlibrary/style/text/ZMText.h"

#include "base/NumberFormat.h"
#include "base/Text.h"
#include "zmlibrary/style/text/ZMBitmapText.h"

namespace mw::zm {

ShadowText::ShadowText(ZMBitmapText& texts, TextSpec spec, const TextShadow& shadow) : Text(spec.text) {
    // Neither the main text nor its shadows get colours by character.
    spec.colorForCharacter.clear();
    main_ = layers_.insert(texts.newText(spec));

    spec.font = shadow.font.value_or(spec.font);
    spec.fontSize = shadow.size ? shadow.size : spec.fontSize;
    // Each copy goes in at the bottom, beneath those before it: offsets A and B give the order B,
    // A, main text.
    for (const Vec2 offset : shadow.offsets) {
        shadows_.emplace_back(texts.newText(spec))->setPosition(offset);
        layers_.insertAt(0, shadows_.back());
    }
}

void ShadowText::setFillColor(const Color& color) {
    Text::setFillColor(color);
    main_->setFillColor(color);
}

void ShadowText::setShadowTextColor(const Color& color) {
    for (const auto& shadow : shadows_)
        shadow->setFillColor(color);
}

void ShadowText::layOut() {
    main_->setText(text());
    for (const auto& shadow : shadows_)
        shadow->setText(text());
}

// The base reads the text of `display` before the pointer is moved into display_.
UpdatableText::UpdatableText(GlobalTimer& timers, std::shared_ptr<Text> display, double value,
                             std::string stringFormat)
    : Text(display->text()), display_(std::move(display)), value_(value),
      stringFormat_(std::move(stringFormat)), timer_(timers) {
    setText(getLabel(value));
}

void UpdatableText::setValue(double target, Milliseconds updateTime, Milliseconds updateTick,
                             std::function<void()> onComplete) {
    // A running count ends here without its onComplete, even if the target turns out to be the
    // value already held.
    stop();
    if (target == value_)
        return;
    // From 0 to 100 in 100 ms with a tick of 20 ms makes 5 steps of 20. Without a time, or with a
    // tick under 1 ms, the target is reached in one step.
    const double steps = updateTick >= 1ms && updateTime > 0ms ? updateTime / updateTick : 1;
    step({target, (target - value_) / steps, steps, updateTick, std::move(onComplete)});
}

void UpdatableText::step(Count count) {
    const bool last = --count.stepsLeft <= 0;
    // The last step takes the target itself, so rounding in the increments can't leave the value
    // beside it.
    value_ = last ? count.target : value_ + count.increment;
    setText(getLabel(value_));
    // The timer's callback holds its own copy of the count, with the steps that are left.
    // onComplete runs last, when value and text have reached the target.
    if (!last)
        timer_.startTimer(count.tick, [this, count] { step(count); });
    else if (count.onComplete)
        count.onComplete();
}

std::string UpdatableText::getLabel(double value) const {
    return text::formatNumber(stringFormat_, value);
}

void UpdatableText::setFillColor(const Color& color) {
    Text::setFillColor(color);
    display_->setFillColor(color);
}

LineSpacedText::LineSpacedText(std::function<std::shared_ptr<Text>()> makeLine, double lineSpacing)
    : makeLine_(std::move(makeLine)), lineSpacing_(lineSpacing) {
    setAnchorChildren(true);
}

Text& LineSpacedText::addLine() {
    const auto line = insert(makeLine_());
    // The place comes from the number of lines before this one is added: with a spacing of 30 they
    // lie at 0, 30 and 60.
    line->setY(lineSpacing_ * static_cast<double>(lines_.size()));
    return *lines_.emplace_back(line);
}

void LineSpacedText::setLineText(std::size_t index, std::string text) {
    Text& line = index < lines_.size() ? *lines_[index] : addLine();
    line.setText(std::move(text));
    line.setVisible(true);
}

void LineSpacedText::clearLine(std::size_t index) {
    if (index >= lines_.size())
        return;
    lines_[index]->setText("");
    lines_[index]->setVisible(false);
}

void LineSpacedText::setText(std::string_view text) {
    // "a\r\nb" becomes "a\n\nb", whose empty middle piece is skipped, so it gives two lines.
    const std::string unified = text::replaced(text, "\r", "\n");
    std::size_t index = 0;
    for (const std::string_view piece : text::split(unified, '\n'))
        if (!piece.empty())
            setLineText(index++, std::string(piece));
    // Lines left from a longer text are hidden rather than removed, and setLineText() shows them
    // again.
    for (; index < lines_.size(); ++index)
        clearLine(index);
}

void LineSpacedText::setFillColor(const Color& color) {
    // Reaches the lines that exist now; one added later keeps the colour makeLine_ gave it.
    for (const auto& line : lines_)
        line->setFillColor(color);
}

} // namespace mw::zm
