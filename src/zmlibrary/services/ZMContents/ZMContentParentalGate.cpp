/*
 * Builds a popup that shows a sum of two numbers with a keypad, and closes it with the callback
 * that fits the typed answer. The constructor draws the question first, which picks correctAnswer_
 * and creates the empty answer text, then the keypad, the title and the ways out. Key presses run
 * through type and erase, which edit answer_ and redraw it through showAnswer. The second digit
 * passes the answer to checkAnswer, which picks the callback and finishes.
 */
#include "zmlibrary/services/ZMContents/ZMContentParentalGate.h"

#include "base/Random.h"
#include "zmlibrary/style/ZMStyle.h"

#include <fmt/core.h>

namespace mw::zm {
namespace {

// Both limits have two digits, which has to agree with kAnswerLength: a sum of 7 would be compared
// as "7" and could not equal a typed "07".
constexpr int kLowestSum = 10;
constexpr int kHighestSum = 99;
constexpr std::size_t kAnswerLength = 2;

} // namespace

ZMContentParentalGate::ZMContentParentalGate(const LibraryServices& services, ZMContentStack& stack,
                                             Route route, const ParentalGateStylesheet& stylesheet)
    : PagePopup(services, stack, std::move(route), stylesheet) {
    addQuestion(stylesheet);
    addKeypad(stylesheet);
    addTitle(stylesheet, "ZMContentParentalGate Title");

    const Size& box = stylesheet.boxDimensions;
    // The button sits 5 units inside the corner of the box: a 300 by 200 box puts it at x 145, y
    // -95.
    boxGroup().insert(newButton({stylesheet.close, {box.width / 2 - 5, -box.height / 2 + 5}}, "",
                                [this] { finish(this->route().config<Config>().onCloseEvent); }));
    setBackKeyAction([this] { finish(); });
}

void ZMContentParentalGate::addQuestion(const ParentalGateStylesheet& stylesheet) {
    Random& random = services().engine.random();
    correctAnswer_ = random.integer(kLowestSum, kHighestSum);
    // Stopping at the sum less one keeps the second number at 1 or more. A sum of 42 with 17 drawn
    // reads "17 + 25 = ", and a sum of 10 with 3 drawn is padded to "03 + 07 = ".
    const int first = random.integer(1, correctAnswer_ - 1);

    const auto holder = boxGroup().insert(services().style.newImage(stylesheet.answerBox));
    holder->setPosition(stylesheet.answerPosition);
    // Measured after the holder has its position, since the default places of both the answer and
    // the question derive from this slot.
    const Bounds slot = holder->boundsInParent();
    answerCenter_ = stylesheet.answerTextPosition.value_or(slot.center());
    answerText_ = addText(stylesheet.answerText, "", answerCenter_);

    const auto question =
        addText(stylesheet.answerText, fmt::format("{:02d} + {:02d} = ", first, correctAnswer_ - first),
                stylesheet.questionPosition.value_or(Vec2{0, slot.center().y}));
    // Without a position of its own the question ends where the slot begins. With its right edge
    // at 60 and the slot starting at 20, it moves by -40.
    if (!stylesheet.questionPosition)
        question->setX(question->x() + slot.xMin - question->boundsInParent().xMax);
}

void ZMContentParentalGate::addKeypad(const ParentalGateStylesheet& stylesheet) {
    const ParentalGateStylesheet::Keypad& keypad = stylesheet.keypad;
    const auto place = [&](std::shared_ptr<ButtonOld> key, int column, int row) {
        key->setPosition({keypad.xOffset * column, keypad.initialY + keypad.yOffset * row});
        boxGroup().insert(std::move(key));
    };
    for (int row = 0; row < 3; ++row)
        for (int column = -1; column <= 1; ++column) {
            // Row 0 holds 7 to 9 and row 2 holds 1 to 3. Row 0, column -1 gives 6 - 1 + 2 = 7; row
            // 2, column 1 gives 0 + 1 + 2 = 3.
            const char digit = static_cast<char>('0' + 3 * (2 - row) + column + 2);
            place(newButton({stylesheet.number}, std::string(1, digit), [this, digit] { type(digit); }),
                  column, row);
        }
    place(newButton({stylesheet.number}, "0", [this] { type('0'); }), 0, 3);
    if (auto eraser = newEraseButton(stylesheet))
        place(std::move(eraser), 1, 3);
}

// A full erase style wins over an image laid on a number key. With neither the result is null, and
// addKeypad leaves that place empty.
std::shared_ptr<ButtonOld> ZMContentParentalGate::newEraseButton(const ParentalGateStylesheet& stylesheet) {
    if (stylesheet.erase)
        return newButton({*stylesheet.erase}, "", [this] { erase(); });
    if (!stylesheet.eraseImage)
        return nullptr;
    return std::make_shared<ButtonOld>(
        services(), ButtonOld::Config{.style = stylesheet.number,
                                      .action = {.onReleaseInBounds = withSound([this] { erase(); })},
                                      .extraContent = {{services().style.newImage(*stylesheet.eraseImage),
                                                        stylesheet.number.labelOffset}}});
}

void ZMContentParentalGate::type(char digit) {
    answer_.push_back(digit);
    showAnswer();
    if (answer_.size() == kAnswerLength)
        checkAnswer(answer_);
}

void ZMContentParentalGate::erase() {
    // Calling pop_back on an empty string is undefined, so erasing nothing has to stop here.
    if (answer_.empty())
        return;
    answer_.pop_back();
    showAnswer();
}

void ZMContentParentalGate::showAnswer() {
    // The position is set again after the text, so that one digit and two are both placed at the
    // point chosen in addQuestion.
    answerText_->setText(answer_);
    answerText_->setPosition(answerCenter_);
}

void ZMContentParentalGate::checkAnswer(std::string_view answer) {
    const Config& config = route().config<Config>();
    finish(answer == std::to_string(correctAnswer_) ? config.onRightAnswerEvent : config.onWrongAnswerEvent);
}

} // namespace mw::zm
