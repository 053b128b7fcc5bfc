#pragma once

#include "zmlibrary/services/ZMContents/PagePopup.h"

namespace mw::zm {

/// Makes sure that a grown-up is at the device: it asks for a sum of two numbers, takes the first two
/// digits typed as the answer and closes. Each gate asks one question, once.
class ZMContentParentalGate final : public PagePopup {
public:
    static constexpr std::string_view kPath =
        "zmlibrary.ZMContents.ZMContentParentalGate.ZMContentParentalGate";
    static constexpr bool kNeedsConfig = true;

    /// Each callback runs once the gate has left its stack. The back key closes it without any.
    struct Config {
        std::function<void()> onRightAnswerEvent{};
        std::function<void()> onWrongAnswerEvent{};
        std::function<void()> onCloseEvent{};
        StylesheetRef<ParentalGateStylesheet> stylesheet{};
    };

    ZMContentParentalGate(const LibraryServices& services, ZMContentStack& stack, Route route,
                          const ParentalGateStylesheet& stylesheet);

    /// Closes the gate, as answered right when `answer` is the sum written in decimal.
    void checkAnswer(std::string_view answer);

private:
    void addQuestion(const ParentalGateStylesheet& stylesheet);
    void addKeypad(const ParentalGateStylesheet& stylesheet);
    [[nodiscard]] std::shared_ptr<ButtonOld> newEraseButton(const ParentalGateStylesheet& stylesheet);
    void type(char digit);
    void erase();
    void showAnswer();

    int correctAnswer_ = 0;
    std::string answer_;
    std::shared_ptr<Text> answerText_;
    Vec2 answerCenter_;
};

} // namespace mw::zm
