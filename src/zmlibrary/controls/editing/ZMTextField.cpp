/*
 * Runs an editable line as a game object that takes touches from start to stop. A touch marks the
 * edit as begun, then onEditStarted tells whether the native field opens at once or later. A
 * second touch, a finished input, the back key and a lost keyboard all lead to cancelInputText,
 * which closes the field and reports through onEditEnded.
 */
#include "zmlibrary/controls/editing/ZMTextField.h"

#include "engine/render/Textures.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"
#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

/// How far the drawn text's top lies above that of the touch area.
constexpr double kTextRise = 3;

} // namespace

// The editable part is copied, not moved, because its font is still needed as the default for the
// native field.
ZMTextField::ZMTextField(const StyleServices& services, Params params)
    : EditableText(services, params.editable), ZMGameObject(services), services_(services),
      nativeFont_(params.textFieldFont.value_or(params.editable.font)), offset_{params.xOffset,
                                                                                params.yOffset},
      inputType_(params.inputType), onStartCallback_(std::move(params.onStartCallback)),
      onSubmitCallback_(std::move(params.onSubmitCallback)) {
    if (params.backgroundImageParams)
        insertAt(0, services.style.newImage(*params.backgroundImageParams));
    if (const auto& mask = params.maskParams) {
        textGroup().setMask(*services.engine.textures().loadMask(mask->path));
        textGroup().maskPlacement() = {{mask->maskX, mask->maskY}, {mask->maskScaleX, mask->maskScaleY}};
    }
    // drawText reads offset_, so the first drawing waits until the members are set.
    updateText();
}

std::shared_ptr<Group> ZMTextField::drawText(const std::string& shown) const {
    auto line = newText(shown, params().width);
    auto area = std::make_shared<Group>();
    area->add<Rect>(line->size())->setFillColor(params().backgroundColor);
    area->insert(std::move(line));
    area->setAnchorChildren(true);
    area->setAnchor(0.5, 0);
    // The anchor is the top centre. At size 12 and without an offset, the top lies at y = -(6 + 3)
    // = -9.
    area->setPosition(offset_ - Vec2{0, params().size / 2 + kTextRise});
    return area;
}

void ZMTextField::onStart() {
    textArea().setVisible(true);
    touchArea().setHitTestable(true);
}

void ZMTextField::remove() {
    removeEditableTextField();
    // Also ends an edit whose native field has not opened yet.
    setEditing(false);
    // Has to follow the closing, which makes the drawn text visible again.
    textArea().setVisible(false);
    touchArea().setHitTestable(false);
}

void ZMTextField::finalize() {
    // The base closes the native field but knows nothing of this listener, which refers to the
    // field.
    backKey_.reset();
    EditableText::finalize();
}

void ZMTextField::onTouchBegan() {
    if (isEditing())
        return cancelInputText();
    // Set before the start callback, so that a callback that stops the field can clear it again.
    setEditing(true);
    const bool opensLater = onEditStarted();
    // The caller's callback may have stopped the field.
    if (isEditing() && !opensLater)
        addEditableTextField();
}

bool ZMTextField::onEditStarted() {
    return onStartCallback_ && onStartCallback_(*this);
}

void ZMTextField::addEditableTextField() {
    TextInput::Options options = nativeOptions();
    options.font = nativeFont_;
    options.inputType = inputType_;
    openNativeField(std::move(options));
    if (nativeTextField())
        backKey_ = services_.backKey.insertBackKeyListener([this] { cancelInputText(); });
}

void ZMTextField::removeEditableTextField() {
    backKey_.reset();
    closeNativeField();
}

void ZMTextField::cancelInputText() {
    // Keeps the report to one for each edit: a second ending finds no field and returns.
    if (!nativeTextField())
        return;
    removeEditableTextField();
    setEditing(false);
    onEditEnded();
}

void ZMTextField::onEditEnded() {
    if (onSubmitCallback_)
        onSubmitCallback_(*this, text());
}

} // namespace mw::zm
