/*
 * Lays two-state buttons out in a row and moves the selection between them. Releasing an
 * unselected face calls selectButton, which deselects the whole row before it shows the selected
 * face; releasing a selected face calls deselectButton, which refuses while that is the only
 * selected one. The selection is not stored here but read from each button's current state index,
 * so the order of the two states has to match kSelected and kUnselected.
 */
#include "zmlibrary/controls/buttons/ZMRadioButtons.h"

#include "base/Error.h"

namespace mw::zm {
namespace {

constexpr int kSelected = 0;
constexpr int kUnselected = 1;

ButtonParams releasingInto(ButtonParams face, std::function<void()> change) {
    // The capture copies the face's own action before the assignment replaces it, so the new
    // action can still run it.
    face.onRelease = [change = std::move(change), own = face.onRelease](const TouchEvent& event) {
        change();
        own(event);
    };
    return face;
}

} // namespace

ZMRadioButtons::ZMRadioButtons(const StyleServices& services, Params params)
    : onSelectButton_(std::move(params.onSelectButton)),
      onDeselectButton_(std::move(params.onDeselectButton)) {
    for (int index = 0; index < std::ssize(params.buttonsParams); ++index) {
        const auto& [selected, unselected] = params.buttonsParams[index];
        // With an offset of {100, 0} the third button, index 2, stands at x = 200.
        const Vec2 position = params.buttonOffset * index;
        buttons_.push_back(insert(newStateButton(
            services, {.states = {{releasingInto(selected, [this, index] { deselectButton(index); })},
                                  {releasingInto(unselected, [this, index] { selectButton(index); })}},
                       .initialState = index == params.initialIndex ? kSelected : kUnselected,
                       .x = position.x,
                       .y = position.y})));
    }
}

void ZMRadioButtons::selectButton(int index) {
    // Looked up first, so that a bad index throws before anything is deselected.
    ZMStateButton& button = buttonAt(index);
    deselectAllButtons();
    button.setState(kSelected);
    if (onSelectButton_)
        onSelectButton_(button, index);
}

void ZMRadioButtons::deselectButton(int index, bool force) {
    if (!isSelected(index) || (!force && selectedButtonsCount() == 1))
        return;
    buttonAt(index).setState(kUnselected);
    if (onDeselectButton_)
        onDeselectButton_(buttonAt(index), index);
}

void ZMRadioButtons::deselectAllButtons() {
    // Forced, because otherwise the last selected button would refuse.
    for (int index = 0; index < std::ssize(buttons_); ++index)
        deselectButton(index, true);
}

bool ZMRadioButtons::isSelected(int index) const {
    return buttonAt(index).currentStateIndex() == kSelected;
}

int ZMRadioButtons::selectedButtonsCount() const {
    return static_cast<int>(std::ranges::count(buttons_, kSelected, &ZMStateButton::currentStateIndex));
}

ZMStateButton& ZMRadioButtons::buttonAt(int index) const {
    if (index < 0 || index >= std::ssize(buttons_))
        throw Error("ERROR : ZMRadioButtons : no such button");
    return *buttons_[index];
}

int ZMRadioButtons::indexOfButton(const ZMStateButton& button) const {
    // A button from elsewhere yields the size of the list, an index that buttonAt rejects.
    const auto found = std::ranges::find_if(buttons_, [&](const auto& own) { return own.get() == &button; });
    return static_cast<int>(found - buttons_.begin());
}

} // namespace mw::zm
