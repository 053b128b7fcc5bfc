/*
 * Edits a string of code points from typed text and key presses, and draws it anew after a change.
 * Taking the keyboard subscribes the input to typed text, keys and the notice that a rival wants
 * the keyboard; losing it ends all three. The player's edits go through replace(), which moves the
 * caret, lays out and then tells the listeners. layOut() breaks the text into rows and shifts
 * their page to keep the caret in view.
 */
#include "engine/native/TextInput.h"

#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/SystemText.h"
#include "engine/system/EventBus.h"

namespace mw {
namespace {

constexpr double kCaretWidth = 1;
constexpr Milliseconds kBlinkTime = 530ms;
constexpr char32_t kSecureDot = U'\u2022';

/// Tells the input that has the keyboard that another one is taking it.
struct KeyboardTakenEvent {};

// The numeric lists hold the line break because the return key of a multiline box also passes
// through type(). The other keyboards drop the control characters below the space, except the line
// break.
bool isOffered(char32_t character, TextInput::InputType keyboard) {
    const auto isAmong = [character](std::u32string_view keys) { return keys.find(character) != keys.npos; };
    switch (keyboard) {
    case TextInput::InputType::Number:
        return isAmong(U"0123456789\n");
    case TextInput::InputType::Decimal:
        return isAmong(U"0123456789.,\n");
    case TextInput::InputType::Phone:
        return isAmong(U"0123456789+*#\n");
    default:
        return character >= U' ' || character == U'\n';
    }
}

/// How much of a line's spare room lies to its left.
double shareBefore(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

} // namespace

TextInput::TextInput(Engine& engine, Options options)
    : Container(options.size), engine_(engine), options_(std::move(options)),
      characters_(text::toCodePoints(options_.text)), caret_(characters_.size()) {
    const auto paper = add<Rect>(options_.size);
    paper->setVisible(options_.hasBackground);
    // Set apart from visibility, so that a field without a background can still be touched.
    paper->setHitTestable(true);
    page_ = add<Group>();
    onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchEvent::Phase::Began)
            takeKeyboardFocus();
        return true;
    }).detach();
    layOut();
}

std::string TextInput::text() const {
    return text::fromCodePoints(characters_);
}

void TextInput::setText(std::string_view text) {
    characters_ = text::toCodePoints(text);
    caret_ = std::min(caret_, characters_.size());
    layOut();
}

void TextInput::takeKeyboardFocus() {
    if (hasKeyboardFocus())
        return;
    EventBus& events = engine_.events();
    // Sent before this input listens for the same event, or it would release itself.
    events.dispatch(KeyboardTakenEvent{});
    // The rival emits Ended as it lets go, and a listener of that may have removed this input.
    if (isRemoved())
        return;
    rivals_ = events.listen<KeyboardTakenEvent>([this](KeyboardTakenEvent) { releaseKeyboardFocus(); });
    typing_ = events.listen<TypedTextEvent>([this](const TypedTextEvent& typed) { type(typed.text); });
    keys_ = engine_.input().grabKeys([this](const KeyEvent& key) {
        if (key.keyName == "back")
            return false;
        if (key.phase == KeyEvent::Phase::Down)
            press(key.keyName);
        return true;
    });
    // The caret is drawn only while keys_ is active, so the layout has to follow the grab.
    layOut();
    listeners_.emit(Phase::Began);
}

void TextInput::releaseKeyboardFocus() {
    if (!hasKeyboardFocus())
        return;
    dropKeyboard();
    layOut();
    listeners_.emit(Phase::Ended);
}

void TextInput::dropKeyboard() {
    keys_.reset();
    typing_.reset();
    rivals_.reset();
    blink_.cancel();
}

void TextInput::finalize() {
    // Going through releaseKeyboardFocus() instead would lay out again and emit Ended.
    dropKeyboard();
    listeners_.clear();
    Container::finalize();
}

void TextInput::type(std::string_view typed) {
    std::u32string characters = text::toCodePoints(typed);
    std::erase_if(characters,
                  [this](char32_t character) { return !isOffered(character, options_.inputType); });
    replace(caret_, caret_, characters);
}

void TextInput::press(const std::string& keyName) {
    // At the start or end of the text the range to erase is empty, and replace() then returns
    // without an Editing event.
    const std::size_t before = caret_ > 0 ? caret_ - 1 : 0;
    const std::size_t after = std::min(caret_ + 1, characters_.size());
    if (keyName == "return" || keyName == "keypad enter")
        return options_.multiline ? type("\n") : listeners_.emit(Phase::Submitted);
    if (keyName == "backspace")
        return replace(before, caret_, {});
    if (keyName == "delete")
        return replace(caret_, after, {});

    for (const auto& [name, place] :
         {std::pair{"left", before}, {"right", after}, {"home", 0}, {"end", characters_.size()}}) {
        if (keyName == name) {
            caret_ = place;
            layOut();
        }
    }
}

void TextInput::replace(std::size_t begin, std::size_t end, std::u32string_view characters) {
    if (begin == end && characters.empty())
        return;
    characters_.replace(begin, end - begin, characters);
    caret_ = begin + characters.size();
    layOut();
    listeners_.emit(Phase::Editing);
}

double TextInput::widthOf(std::u32string_view characters) const {
    if (characters.empty())
        return 0;
    const SystemTextStyle style{options_.font, options_.fontSize};
    return engine_.fonts().typeset(text::fromCodePoints(characters), style)->size().width;
}

// Rows are ranges of `shown`, and there is at least one, even for an empty text. Where five
// characters fit, "ab cdef" overflows at index 5; the last space is at 2, so the rows are {0, 3}
// and {3, 7}. A word with no space before it is cut at the overflowing character. A line break
// belongs to no row, and trailing spaces may hang over the edge.
std::vector<TextInput::Row> TextInput::breakRows(std::u32string_view shown) const {
    std::vector<Row> rows;
    std::size_t begin = 0;
    for (std::size_t index = 0; options_.multiline && index < shown.size(); ++index) {
        const std::u32string_view line = shown.substr(begin, index + 1 - begin);
        if (line.back() == U'\n') {
            rows.push_back({std::exchange(begin, index + 1), index});
        } else if (line.back() != U' ' && line.size() > 1 && widthOf(line) > width()) {
            const std::size_t space = line.rfind(U' ');
            const std::size_t end = space == line.npos ? index : begin + space + 1;
            rows.push_back({std::exchange(begin, end), end});
        }
    }
    rows.push_back({begin, shown.size()});
    return rows;
}

// Positions count from the middle of the input. With a height of 40 and rows of 20, a single row
// puts the page at -10; with the caret on a third row it goes to 20 - 60 = -40, so that this row
// ends at the lower edge.
void TextInput::layOut() {
    // The dots, like the spaces for line breaks below, replace characters one for one, so caret_
    // is a valid index into `shown` too.
    std::u32string shown = options_.isSecure ? std::u32string(characters_.size(), kSecureDot) : characters_;
    if (!options_.multiline)
        std::replace(shown.begin(), shown.end(), U'\n', U' ');

    page_->removeAll();
    Bounds caret;
    double top = 0;
    for (const Row& row : breakRows(shown)) {
        const std::u32string characters = shown.substr(row.begin, row.end - row.begin);
        const auto line = page_->add<SystemText>(engine_.fonts(), text::fromCodePoints(characters),
                                                 SystemTextStyle{options_.font, options_.fontSize});
        const double left =
            std::max(0.0, width() - line->width()) * shareBefore(options_.align) - width() / 2;
        line->setFillColor(options_.color);
        line->setAnchor(0, 0);
        line->setPosition(left, top);
        // The last row that begins at or before the caret wins, so a caret at a wrap stands at the
        // start of the lower row.
        if (caret_ >= row.begin)
            caret = Bounds::at({left + widthOf(characters.substr(0, caret_ - row.begin)), top},
                               {kCaretWidth, line->height()});
        top += line->height();
    }

    // Text that fits is centred; more than that scrolls so that the caret stays in view.
    page_->setPosition(std::min(0.0, width() / 2 - caret.xMax),
                       std::min(-std::min(top, height()) / 2, height() / 2 - caret.yMax));
    if (hasKeyboardFocus())
        addCaret(caret);
}

void TextInput::addCaret(const Bounds& area) {
    const auto caret = page_->add<Rect>(area);
    caret->setFillColor(options_.color);
    // The function shares ownership of the caret, which therefore outlives its removal from the
    // page until the timer lets go.
    blink_ = engine_.timers().after(
        kBlinkTime, [caret] { caret->setVisible(!caret->isVisible()); }, Timers::kForever);
}

} // namespace mw
