/*
 * Draws a text and swaps it for a native field during an edit. Derived classes supply the drawing
 * and decide what a touch, a finished input and a lost keyboard do. Typed text runs from the
 * native field through handlerFunction and acceptTypedText into params_.text, is redrawn while
 * hidden, and then goes to the callback. The native field sits in the scene's overlay and is held
 * only weakly here. updateText has to run once before a native field opens, because opening hides
 * the drawn text.
 */
#include "zmlibrary/controls/editing/EditableText.h"

#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Shapes.h"
#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/text/ZMBitmapText.h"

namespace mw::zm {
namespace {

std::string stars(std::string_view text) {
    const auto beginsCharacter = [](unsigned char byte) {
        // Counts the bytes that begin a UTF-8 character and passes over the others, so "é", which
        // is C3 A9, gives one star.
        return byte <= 0x7F || (byte >= 0xC2 && byte <= 0xF4);
    };
    return std::string(static_cast<std::size_t>(std::count_if(text.begin(), text.end(), beginsCharacter)),
                       '*');
}

/// As many whole characters as fit in `length` bytes, of a text that is longer than that.
std::string cutTo(const std::string& text, std::size_t length) {
    const auto continuesCharacter = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    // Steps back while the first byte cut off is the middle of a character. "aé" has 3 bytes; cut
    // to 2, the byte at 2 continues "é", so the length drops to 1 and "a" is left.
    while (length > 0 && continuesCharacter(text[length]))
        --length;
    return text.substr(0, length);
}

} // namespace

EditableText::EditableText(const StyleServices& services, EditableTextParams params)
    : services_(services), params_(std::move(params)), textGroup_(add<Group>()),
      touchArea_(textGroup_->add<Rect>(Size{params_.width, params_.size})) {
    setPosition(params_.x, params_.y);
    touchArea_->setVisible(false);
    if (services.platform.winphone)
        return;
    const auto handle = [this](const TouchEvent& event) {
        if (event.phase == TouchEvent::Phase::Began)
            onTouchBegan();
        return true;
    };
    touchArea_->onTouch(handle).detach();
}

EditableText::~EditableText() {
    closeNativeField();
}

void EditableText::finalize() {
    closeNativeField();
    setEditing(false);
    Group::finalize();
}

void EditableText::setText(std::string text) {
    params_.text = std::move(text);
    updateText();
}

void EditableText::updateText() {
    if (textArea_)
        textArea_->removeSelf();
    // Each redraw makes a new group, so the touch listener below has to be attached again.
    textArea_ = textGroup_->insert(drawText(params_.isPasswordField ? stars(text()) : text()));
    const auto handOn = [this](const TouchEvent& event) {
        // A touch on the drawn text counts as one on the touch area, even on lines that reach
        // beyond it, but only while that area takes touches.
        if (!touchArea_->isHitTestable())
            return false;
        touchArea_->dispatch(event);
        return true;
    };
    textArea_->onTouch(handOn).detach();
}

std::shared_ptr<Text> EditableText::newText(const std::string& text, double width) const {
    auto drawn = services_.bitmapText.newText({.text = text,
                                               .font = params_.font,
                                               .fontSize = params_.size,
                                               .width = width,
                                               .align = params_.align});
    drawn->setFillColor(params_.color);
    return drawn;
}

void EditableText::setEditing(bool editing) {
    isEditing_ = editing;
    if (editing)
        services_.engine.input().setFocus(*touchArea_);
    else
        services_.engine.input().releaseFocus(*touchArea_);
}

TextInput::Options EditableText::nativeOptions() const {
    // The native text is fully opaque even where the drawn colour is translucent.
    return {.size = {params_.width, 2 * params_.size},
            .text = text(),
            .isSecure = params_.isPasswordField,
            .font = params_.font,
            .fontSize = params_.size,
            .align = params_.align,
            .color = params_.color.withAlpha(1),
            .hasBackground = false};
}

void EditableText::openNativeField(TextInput::Options options) {
    closeNativeField();
    // The text may have been removed by a callback that ran earlier in the edit. Then
    // nativeTextField() stays null, which callers check.
    if (isRemoved())
        return;
    const auto field =
        services_.engine.scene().overlay().add<TextInput>(services_.engine, std::move(options));
    native_ = weakNode(*field);
    // The overlay is not this text's parent, so the place is given in content coordinates.
    field->setPosition(localToContent());
    field->onUserInput([this](TextInput::Phase phase) { handlerFunction(phase); }).detach();
    field->takeKeyboardFocus();
    textArea_->setVisible(false);
}

void EditableText::closeNativeField() {
    // Without an open field the drawn text's visibility is left alone, so repeated calls do no
    // harm.
    if (TextInput* const field = nativeTextField()) {
        field->removeSelf();
        textArea_->setVisible(true);
    }
}

void EditableText::handlerFunction(TextInput::Phase phase) {
    switch (phase) {
    case TextInput::Phase::Began:
        return;
    case TextInput::Phase::Editing:
        // Tested before the text is accepted, so the line break never reaches text().
        return text::contains(nativeTextField()->text(), "\n") ? onInputFinished() : acceptTypedText();
    case TextInput::Phase::Submitted:
        return onInputFinished();
    case TextInput::Phase::Ended:
        return onKeyboardLost();
    }
}

void EditableText::acceptTypedText() {
    TextInput& field = *nativeTextField();
    if (params_.maxLength && field.text().size() > *params_.maxLength)
        field.setText(cutTo(field.text(), *params_.maxLength));
    setText(field.text());
    // setText has just drawn a new, visible group, which would show beneath the native field.
    textArea_->setVisible(false);
    if (params_.callback)
        params_.callback(text());
}

} // namespace mw::zm
