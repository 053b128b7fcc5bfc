#pragma once

#include "engine/native/TextInput.h"

namespace mw::zm {

class Text;
struct StyleServices;

/// What the text box and the text field are both made from.
struct EditableTextParams {
    double x = 0;
    double y = 0;
    /// Of the drawn text, the touch area and the native field.
    double width = 100;
    /// Of the font. The touch area is this high, and the native field twice as high.
    double size = 12;
    std::string font{kSystemFont};
    Align align = Align::Center;
    Color color = kWhite;
    Color backgroundColor = kTransparent;
    std::string text;
    /// In bytes. What is typed beyond it is cut off, between two characters.
    std::optional<std::size_t> maxLength;
    /// Draws a star for each character, and makes the native field secure.
    bool isPasswordField = false;
    /// Hears the text after every change by the player.
    std::function<void(const std::string&)> callback;
};

/// A drawn text that gives way to a native field while the player types. During an edit every touch comes
/// to it, and one that begins ends the edit; so does a line break, which is not taken over.
/// On Windows Phone it can't be edited by touch.
class EditableText : public Group {
public:
    [[nodiscard]] const std::string& text() const { return params_.text; }
    /// Redraws the text; an open native field keeps what it holds.
    void setText(std::string text);
    void updateText();

    /// From the touch that begins an edit to its end, whether or not the native field is open yet.
    [[nodiscard]] bool isEditing() const { return isEditing_; }
    /// Null while it is closed.
    [[nodiscard]] TextInput* nativeTextField() const { return native_.lock().get(); }
    [[nodiscard]] Group& textArea() const { return *textArea_; }
    [[nodiscard]] Node& touchArea() const { return *touchArea_; }

protected:
    /// The derived class draws the text for the first time.
    EditableText(const StyleServices& services, EditableTextParams params);
    ~EditableText() override;

    /// `shown` is the text, or its stars.
    [[nodiscard]] virtual std::shared_ptr<Group> drawText(const std::string& shown) const = 0;
    virtual void onTouchBegan() = 0;
    /// The player has submitted the text or typed a line break.
    virtual void onInputFinished() = 0;
    virtual void onKeyboardLost() {}

    [[nodiscard]] const EditableTextParams& params() const { return params_; }
    /// Holds the touch area and the drawn text.
    [[nodiscard]] Group& textGroup() const { return *textGroup_; }
    /// In the text's font and colour; a width above 0 wraps and aligns it.
    [[nodiscard]] std::shared_ptr<Text> newText(const std::string& text, double width) const;

    /// Takes or gives back the focus of all touches.
    void setEditing(bool editing);
    [[nodiscard]] TextInput::Options nativeOptions() const;
    /// In place of one that is open.
    void openNativeField(TextInput::Options options);
    void closeNativeField();

    void finalize() override;

private:
    void handlerFunction(TextInput::Phase phase);
    void acceptTypedText();

    const StyleServices& services_;
    EditableTextParams params_;
    std::shared_ptr<Group> textGroup_;
    std::shared_ptr<Node> touchArea_;
    std::shared_ptr<Group> textArea_;
    std::weak_ptr<TextInput> native_;
    bool isEditing_ = false;
};

} // namespace mw::zm
