/*
 * Makes a button out of an optional face, a label and optional extra content, and handles its
 * touches itself. A touch that begins here takes the focus; while it lasts, `follow` keeps the
 * look in step with whether the finger is inside, and its end gives the focus back. `onPress`,
 * `onDrag` and `onRelease` are called only without an `onEvent`, and `onEvent` only when there is
 * neither an `onPress` nor an `onRelease`.
 */
#include "zmlibrary/controls/buttons/PushButton.h"

#include "engine/input/Input.h"
#include "zmlibrary/controls/buttons/ButtonLabel.h"
#include "zmlibrary/style/StyleServices.h"

namespace mw::zm {
namespace {

constexpr double kFontSize = 14;
constexpr double kLaterFontSize = 17;
constexpr std::string_view kLaterFont = "HelveticaNeue-Light";
constexpr double kPressedLabelAlpha = 0.5;
constexpr Milliseconds kLabelFadeTime = 50ms;

} // namespace

PushButton::PushButton(const StyleServices& services, Options options, const PushButtonTheme& theme)
    : Control(options.id), engine_(services.engine), options_(std::move(options)),
      fadesLabel_(theme.laterGeneration) {
    // Without a look there is no face, label or touch listener: the control is merely placed, and
    // `setLabel` does nothing.
    if (!std::holds_alternative<std::monostate>(options_.look)) {
        const bool takesThemeSize = !options_.size && !std::holds_alternative<FileLook>(options_.look);
        face_ = PushButtonFace::make(engine_.textures(), options_.look,
                                     takesThemeSize ? theme.size : options_.size);
        if (face_)
            insert(face_);
        addLabel(services, theme);
        addExtraContent();
        onTouch([this](const TouchEvent& event) { return touch(event); }).detach();
    }
    place(options_.placement);
}

void PushButton::setLabel(std::string text) {
    if (!label_)
        return;
    label_->setText(std::move(text));
    alignLabel();
}

std::string PushButton::getLabel() const {
    return label_ ? label_->text() : "";
}

void PushButton::setEnabled(bool enabled) {
    options_.isEnabled = enabled;
    // Ends a touch in progress: the released look returns, but `onRelease` is not called.
    if (!enabled && touchId_)
        loseFocus();
}

void PushButton::setFillColor(const Color& color) {
    if (face_)
        face_->setFillColor(color);
    else if (label_)
        label_->setFillColor(color);
}

void PushButton::setStrokeColor(const Color& color) {
    if (face_)
        face_->setStrokeColor(color);
}

void PushButton::removeTouchListeners() {
    options_.onPress = options_.onRelease = {};
    options_.onDrag = nullptr;
}

void PushButton::loseFocus() {
    show(false);
    touchId_.reset();
    engine_.input().releaseFocus(*this);
}

void PushButton::addLabel(const StyleServices& services, const PushButtonTheme& theme) {
    const bool later = theme.laterGeneration;
    // The choice is stored, since `show` reads it at each change of look.
    if (!options_.labelColor)
        options_.labelColor =
            later && theme.labelColor ? *theme.labelColor : DefaultAndOver<Color>{kBlack, kWhite};
    // The caller's option comes first, then the theme's, then the default: with neither font size
    // given, 17 for a later generation and 14 otherwise.
    const SystemTextStyle style{
        .font = options_.font.value_or(theme.font.value_or(std::string(later ? kLaterFont : kSystemFont))),
        .fontSize = options_.fontSize.value_or(theme.fontSize.value_or(later ? kLaterFontSize : kFontSize)),
        .width = options_.labelWidth,
        .height = options_.labelHeight,
        .align = options_.labelAlign.value_or(Align::Center)};

    label_ = add<ButtonLabel>(services, options_.label, style, options_.emboss);
    label_->setFillColor(options_.labelColor->released);
    label_->setScale(options_.labelScale.released.x, options_.labelScale.released.y);
    alignLabel();
}

void PushButton::alignLabel() {
    const Size size = label_->boundsInParent().size();
    label_->setPosition(face_
                            ? face_->labelPosition(options_.labelAlign.value_or(Align::Center), size.width) +
                                  options_.labelOffset
                            : Bounds::at({}, size).center());
}

void PushButton::addExtraContent() {
    const auto& [released, over] = options_.extraContent;
    if (!released.group)
        return;
    const auto extra = std::make_shared<Group>();
    extra->setPosition(face_ ? face_->extraOrigin() : label_->position());
    if (over && over->group) {
        over->putInto(*extra);
        over->group->setVisible(false);
    }
    released.putInto(*extra);
    insertAt(options_.extraContentIndex.value_or(numChildren()), extra);
}

void PushButton::show(bool isOver) {
    // Drags report the same state again and again; only a change goes on, so the fade does not
    // restart. A button that has been removed is left alone.
    if (std::exchange(isOver_, isOver) == isOver || isRemoved())
        return;
    if (face_)
        face_->show(isOver);

    const Vec2 scale = options_.labelScale.when(isOver);
    label_->setFillColor(options_.labelColor->when(isOver));
    label_->setScale(scale.x, scale.y);
    if (fadesLabel_) {
        // A quick tap would otherwise leave two fades pulling at the same alpha.
        labelFade_.cancel();
        labelFade_ = engine_.transitions().to(
            *label_, {.time = kLabelFadeTime, .alpha = isOver ? kPressedLabelAlpha : 1});
    }

    // Content without a pressed counterpart stays visible in both looks.
    if (const auto& [released, over] = options_.extraContent; released.group && over && over->group) {
        over->group->setVisible(isOver);
        released.group->setVisible(!isOver);
    }
}

bool PushButton::touch(TouchEvent event) {
    // A disabled button still claims the touch, so that it does not pass to what lies beneath.
    if (!options_.isEnabled)
        return true;
    // An action may remove the button, which must outlive this call.
    const auto keepAlive = weak_from_this().lock();
    // With a shape only the face counts, so a label that sticks out does not widen the area.
    const Node& bounded =
        std::holds_alternative<ShapeLook>(options_.look) ? *face_ : static_cast<Node&>(*this);
    const bool inside = bounded.contentBounds().contains(event.position);

    if (event.phase == TouchEvent::Phase::Began) {
        touchId_ = event.id;
        engine_.input().setFocus(*this, event.id);
        show(true);
        if (!options_.onEvent)
            options_.onPress(event);
    } else if (touchId_) {
        follow(event, inside);
    }

    if (!options_.onPress && !options_.onRelease) {
        // An `Ended` outside is passed on as `Cancelled`, so that to `onEvent` an `Ended` means a
        // click.
        if (event.phase == TouchEvent::Phase::Ended && !inside)
            event.phase = TouchEvent::Phase::Cancelled;
        options_.onEvent(event);
    }
    return true;
}

void PushButton::follow(const TouchEvent& event, bool inside) {
    if (event.isOver()) {
        // The focus goes first, so the button is back in its released look before `onRelease`
        // runs, which may remove it. Pressing, dragging out and back and releasing inside calls
        // `onRelease` once; releasing outside does not call it.
        loseFocus();
        if (inside && !options_.onEvent)
            options_.onRelease(event);
    } else {
        show(inside);
        if (const auto onDrag = options_.onDrag; onDrag && !options_.onEvent)
            onDrag(event, inside);
    }
}

} // namespace mw::zm
