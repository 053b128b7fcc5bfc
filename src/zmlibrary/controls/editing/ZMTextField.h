#pragma once

#include "zmlibrary/controls/editing/EditableText.h"
#include "zmlibrary/core/ZMGameObject.h"
#include "zmlibrary/style/ImageStyles.h"

namespace mw::zm {

/// One editable line as a game object, which takes touches only while it is started. Its edit also ends on
/// the back key and when the keyboard goes elsewhere. Stopping it drops an edit without a report.
class ZMTextField : public EditableText, public ZMGameObject {
public:
    /// Over the text, but not over the background image.
    struct MaskParams {
        std::string path;
        double maskScaleX = 1;
        double maskScaleY = 1;
        double maskX = 0;
        double maskY = 0;
    };

    struct Params {
        EditableTextParams editable;
        std::optional<ImageParams> backgroundImageParams;
        std::optional<MaskParams> maskParams;
        /// Of the native field; by default that of the drawn text.
        std::optional<std::string> textFieldFont;
        /// Move the drawn text.
        double xOffset = 0;
        double yOffset = 0;
        TextInput::InputType inputType = TextInput::InputType::Default;
        /// Called when a touch begins an edit. Answering true leaves `addEditableTextField` to the caller.
        std::function<bool(ZMTextField&)> onStartCallback;
        /// Called once for each edit, however it ends.
        std::function<void(ZMTextField&, const std::string& text)> onSubmitCallback;
    };

    ZMTextField(const StyleServices& services, Params params);

    void addEditableTextField();
    /// Closes the native field without a report.
    void removeEditableTextField();
    /// Ends the edit and reports it. While no native field is open, the edit goes on.
    void cancelInputText();
    /// What stopping does, in whatever state: drops an edit, hides the text and takes no more touches.
    virtual void remove();

protected:
    /// True when the native field is to be opened later.
    virtual bool onEditStarted();
    virtual void onEditEnded();

    void onStart() override;
    void onStop() override { remove(); }
    void finalize() override;

private:
    [[nodiscard]] std::shared_ptr<Group> drawText(const std::string& shown) const override;
    void onTouchBegan() override;
    void onInputFinished() override { cancelInputText(); }
    void onKeyboardLost() override { cancelInputText(); }

    const StyleServices& services_;
    std::string nativeFont_;
    Vec2 offset_;
    TextInput::InputType inputType_;
    std::function<bool(ZMTextField&)> onStartCallback_;
    std::function<void(ZMTextField&, const std::string&)> onSubmitCallback_;
    Subscription backKey_;
};

} // namespace mw::zm
