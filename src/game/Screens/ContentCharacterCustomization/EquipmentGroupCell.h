#pragma once

#include "base/Signal.h"
#include "game/Screens/ContentCharacterCustomization/WardrobeServices.h"
#include "zmlibrary/controls/buttons/ButtonSkeleton.h"

namespace mw::zm {
class StateImage;
class Text;
} // namespace mw::zm

namespace mw::game {

class Character;
class EquipmentGroup;

/// Every selection of a cell of a row, with its group, so that the others let go of theirs.
using GroupSelections = Signal<const EquipmentGroup&>;

/// One group of the open category. Selecting it dresses the heroine; a locked group is only tried on, and its
/// cell then offers to buy it.
class EquipmentGroupCell final : public Group, public zm::ZMGameObject {
public:
    struct Params {
        EquipmentGroup& equipmentGroup;
        Character& character;
        /// Shared by the cells of the row, and outlives them.
        GroupSelections& selections;
        bool isSelected = false;
        /// Hears the touches of both buttons.
        std::function<bool(const TouchEvent&)> onEvent;
        /// After every selection.
        std::function<void()> onSelect;
    };

    EquipmentGroupCell(const WardrobeServices& wardrobe, Params params);

    /// What a tap does, without its sound and its analytics hit. A selected cell changes no clothes.
    void select();

    [[nodiscard]] bool isSelected() const { return isSelected_; }
    [[nodiscard]] const EquipmentGroup& equipmentGroup() const { return group_; }

private:
    /// The parts of the face that change.
    struct Face {
        std::shared_ptr<zm::StateImage> equipState;
        std::shared_ptr<Node> glow;
        std::shared_ptr<Group> price;
        std::shared_ptr<zm::Text> priceText;
    };

    void onStart() override;
    [[nodiscard]] std::shared_ptr<zm::ButtonSkeleton>
    addButton(zm::AttachmentBuilder face, zm::ButtonAction action,
              std::function<bool(const TouchEvent&)> onEvent);
    [[nodiscard]] std::shared_ptr<Node> newFace();
    [[nodiscard]] std::shared_ptr<Node> newBuyFace() const;
    void update();
    void deselect();
    void onSelectGroupEvent();
    void buyButtonEvent();
    void reportSet(std::string_view action) const;

    WardrobeServices wardrobe_;
    EquipmentGroup& group_;
    Character& character_;
    GroupSelections& selections_;
    bool isSelected_;
    std::function<void()> onSelect_;
    std::shared_ptr<zm::ButtonSkeleton> button_, buyButton_;
    /// Absent until the button has started.
    std::optional<Face> face_;
};

} // namespace mw::game
