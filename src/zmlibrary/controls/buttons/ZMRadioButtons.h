#pragma once

#include "zmlibrary/controls/buttons/StyledButtons.h"

namespace mw::zm {

/// A row of two-faced buttons of which the player can select one, and can't select none. Indices count from
/// 0.
class ZMRadioButtons : public Group {
public:
    using Listener = std::function<void(ZMStateButton& button, int index)>;

    /// The release action of each runs after the selection has changed, or has refused to.
    struct Faces {
        ButtonParams selected;
        ButtonParams unselected;
    };

    struct Params {
        std::vector<Faces> buttonsParams;
        /// From one button to the next.
        Vec2 buttonOffset{100, 0};
        Listener onSelectButton;
        Listener onDeselectButton;
        /// With one that names no button, none is selected at first.
        int initialIndex = 0;
    };

    ZMRadioButtons(const StyleServices& services, Params params);

    /// Deselects all first, the button itself included.
    void selectButton(int index);
    void selectButton(const ZMStateButton& button) { selectButton(indexOfButton(button)); }
    /// The only selected button stays so, unless forced.
    void deselectButton(int index, bool force = false);
    void deselectButton(const ZMStateButton& button, bool force = false) {
        deselectButton(indexOfButton(button), force);
    }
    void deselectAllButtons();

    [[nodiscard]] bool isSelected(int index) const;
    [[nodiscard]] int selectedButtonsCount() const;
    [[nodiscard]] const std::vector<std::shared_ptr<ZMStateButton>>& buttons() const { return buttons_; }

private:
    [[nodiscard]] ZMStateButton& buttonAt(int index) const;
    [[nodiscard]] int indexOfButton(const ZMStateButton& button) const;

    std::vector<std::shared_ptr<ZMStateButton>> buttons_;
    Listener onSelectButton_;
    Listener onDeselectButton_;
};

} // namespace mw::zm
