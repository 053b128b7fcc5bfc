/// The platform's own editable text: a field of one line, or a box of several.
#pragma once

#include "base/Color.h"
#include "engine/render/Fonts.h"
#include "engine/scene/Group.h"
#include "engine/time/Timers.h"

namespace mw {

class Engine;

/// It belongs in the scene's overlay. One input at a time has the keyboard, and takes every key but the back
/// key; a touch gives it the keyboard too.
class TextInput final : public Container {
public:
    /// The keyboard. The three numeric ones offer only their own characters.
    enum class InputType { Default, Number, Decimal, Phone, Url, Email };

    /// It got the keyboard, the player changed the text, pressed return in a single line, or it lost the
    /// keyboard.
    enum class Phase { Began, Editing, Submitted, Ended };

    struct Options {
        Size size;
        std::string text;
        /// Wraps its lines, and takes the return key as a line break.
        bool multiline = false;
        /// Shows a dot for each character.
        bool isSecure = false;
        InputType inputType = InputType::Default;
        std::string font{kSystemFont};
        double fontSize = 14;
        Align align = Align::Left;
        Color color = kBlack;
        bool hasBackground = true;
    };

    TextInput(Engine& engine, Options options);

    [[nodiscard]] std::string text() const;
    /// Tells no listener. The caret keeps its place where the text is long enough.
    void setText(std::string_view text);

    /// A listener may remove the input. Removal itself raises no event.
    Subscription onUserInput(std::function<void(Phase)> listener) {
        return listeners_.connect(std::move(listener));
    }

    void takeKeyboardFocus();
    void releaseKeyboardFocus();
    [[nodiscard]] bool hasKeyboardFocus() const { return keys_.active(); }

private:
    /// A run of the shown characters that stands on one line.
    struct Row {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    void finalize() override;
    void dropKeyboard();
    void type(std::string_view typed);
    void press(const std::string& keyName);
    void replace(std::size_t begin, std::size_t end, std::u32string_view characters);

    [[nodiscard]] double widthOf(std::u32string_view characters) const;
    [[nodiscard]] std::vector<Row> breakRows(std::u32string_view shown) const;
    void layOut();
    void addCaret(const Bounds& area);

    Engine& engine_;
    Options options_;
    std::u32string characters_;
    std::size_t caret_;
    std::shared_ptr<Group> page_;
    Signal<Phase> listeners_;
    Subscription keys_;
    Subscription typing_;
    Subscription rivals_;
    Timer blink_;
};

} // namespace mw
