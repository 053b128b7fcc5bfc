/// What choosing something in the wardrobe does to the heroine.
#pragma once

#include <vector>

namespace mw::game {

class Character;
class EquipmentGroup;
struct WardrobeServices;

namespace Dressing {

/// The variant of a group in the colour that is worn in its slot now, or else its first. The group must have
/// one.
[[nodiscard]] int getStartingEquipment(const WardrobeServices& wardrobe, const EquipmentGroup& group,
                                       const Character& character);

/// Takes off whatever was being tried on, and wears every piece of a set or one variant of another group: the
/// saved one, if there is one.
void wearGroup(const WardrobeServices& wardrobe, const EquipmentGroup& group, Character& character);

/// Wears some of a group's equipment, and saves it unless the group is locked. What can't be saved is taken
/// off again, and the player is told.
void wear(const WardrobeServices& wardrobe, const EquipmentGroup& group, Character& character,
          const std::vector<int>& equipmentIds);

} // namespace Dressing
} // namespace mw::game
