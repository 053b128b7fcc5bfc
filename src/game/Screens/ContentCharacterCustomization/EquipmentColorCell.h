#pragma once

#include "base/Signal.h"
#include "engine/scene/Group.h"
#include "game/Screens/ContentCharacterCustomization/WardrobeServices.h"
#include "zmlibrary/core/ZMGameObject.h"

namespace mw::game {

class Character;
class EquipmentGroup;
struct ShopEquipment;

/// The swatch of one variant of the selected group, in a ring while the heroine has that variant saved.
class EquipmentColorCell final : public Group, public zm::ZMGameObject {
public:
    /// Every choice of a swatch of a row, so that the others see whether they still have the ring. It is
    /// shared by the row's cells, and outlives them.
    using Choices = Signal<>;

    EquipmentColorCell(const WardrobeServices& wardrobe, const EquipmentGroup& equipmentGroup,
                       const ShopEquipment& equipment, Character& character, Choices& choices);

    [[nodiscard]] bool hasRing() const { return ring_->isVisible(); }

private:
    void onStart() override;
    void update();
    void choose();

    WardrobeServices wardrobe_;
    const EquipmentGroup& group_;
    int equipmentId_;
    Character& character_;
    Choices& choices_;
    std::shared_ptr<Node> ring_;
};

} // namespace mw::game
