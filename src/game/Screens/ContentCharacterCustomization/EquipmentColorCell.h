#pragma once

#include "engine/scene/Group.h"
#include "game/GameServices.h"
#include "zmlibrary/core/ZMGameObject.h"

namespace mw::game {

class Character;
class EquipmentGroup;
struct ShopEquipment;

/// Sent after a swatch has been chosen.
inline constexpr std::string_view kEquippedColor = "kEquippedColor";

/// The swatch of one variant of the selected group, in a ring while the heroine has that variant saved.
class EquipmentColorCell final : public Group, public zm::ZMGameObject {
public:
    EquipmentColorCell(const GameServices& game, const EquipmentGroup& equipmentGroup,
                       const ShopEquipment& equipment, Character& character);

    [[nodiscard]] bool hasRing() const { return ring_->isVisible(); }

private:
    void onStart() override;
    void update();
    void choose();

    const GameServices& game_;
    const EquipmentGroup& group_;
    int equipmentId_;
    Character& character_;
    std::shared_ptr<Node> ring_;
};

} // namespace mw::game
