/*
 * Moves the field into a pop-up for the length of an edit and slides it home afterwards.
 * onEditStarted lifts it, and the pop-up opens the native field through a callback once the field
 * has arrived. onEditEnded takes the field back, starts the slide and reports; dropEdit puts it
 * back at once and in silence. home_ stays set during the slide, after popup_ is cleared.
 */
#include "zmlibrary/controls/editing/ZMTextFieldHighlighted.h"

#include "zmlibrary/controls/editing/ZMTextFieldInputHighlightPopup.h"
#include "zmlibrary/stage/ZMContentStack.h"

namespace mw::zm {
namespace {

using Popup = ZMTextFieldInputHighlightPopup;

constexpr Milliseconds kLiftTime = 160ms;
constexpr Milliseconds kReturnTime = 150ms;
constexpr double kDistanceFromTop = 100;
constexpr std::string_view kReturn = "return";

} // namespace

ZMTextFieldHighlighted::ZMTextFieldHighlighted(const StyleServices& services, Params params,
                                               std::optional<HighlightParams> highlight)
    : ZMTextField(services, std::move(params)), highlight_(std::move(highlight)) {}

bool ZMTextFieldHighlighted::onEditStarted() {
    ZMTextField::onEditStarted();
    // The start callback has just run and may have stopped the field.
    if (highlight_ && isEditing())
        lift();
    return highlight_.has_value();
}

void ZMTextFieldHighlighted::lift() {
    // A field that is still sliding back keeps the home that it was heading for.
    cancelTransition(kReturn);
    if (!home_)
        home_ = Home{weakNode(*parent()), position()};

    const ZMScreenDimensions& screen = core().screen;
    const Popup::Params params{
        .textField = weakNode(*this),
        .position = {highlight_->textFieldXPosition.value_or(screen.centerX),
                     highlight_->textFieldYPosition.value_or(screen.screenTop + kDistanceFromTop)},
        .animationTime = highlight_->animationTime.value_or(kLiftTime),
        .onStartCallback = [this] { addEditableTextField(); },
        .onStopWithField = [this] { dropEdit(); }};
    const auto build = [params](ZMContentStack& stack, Route route) {
        return std::make_shared<Popup>(stack, std::move(route), params);
    };
    popup_ = weakNode(*highlight_->contentStack.pushContentAndStart(Route::toModule(build)));
}

void ZMTextFieldHighlighted::onEditEnded() {
    // Back under its own parent first, since the slide's target is in that parent's coordinates.
    leavePopup();
    if (home_)
        transitionTo(*this,
                     {.time = highlight_->animationTime.value_or(kReturnTime),
                      .x = home_->position.x,
                      .y = home_->position.y,
                      .easing = easing::outCirc,
                      .onComplete = [this] { home_.reset(); }},
                     kReturn);
    // Reported last, so that a callback that stops the field finds the slide already begun and
    // dropEdit can cancel it.
    ZMTextField::onEditEnded();
}

void ZMTextFieldHighlighted::leavePopup() {
    // Cleared before the pop-up is finished, so a call that comes back here finds nothing to do.
    const auto popup = std::exchange(popup_, {}).lock();
    if (!popup)
        return;
    if (const auto parent = home_->parent.lock()) {
        // Converted from the pop-up's coordinates to the parent's while both are at hand, so the
        // field doesn't jump.
        setPosition(parent->contentToLocal(popup->localToContent(position())));
        parent->insert(*this);
    }
    popup->finish();
}

void ZMTextFieldHighlighted::dropEdit() {
    removeEditableTextField();
    setEditing(false);
    leavePopup();
    // A slide still running would go on moving the field after it was put back.
    cancelTransition(kReturn);
    if (const std::optional<Home> home = std::exchange(home_, {}))
        setPosition(home->position);
}

void ZMTextFieldHighlighted::remove() {
    dropEdit();
    ZMTextField::remove();
}

void ZMTextFieldHighlighted::finalize() {
    // The field itself is going away, so it is not put back; only the pop-up is closed.
    if (const auto popup = std::exchange(popup_, {}).lock())
        popup->finish();
    ZMTextField::finalize();
}

} // namespace mw::zm
