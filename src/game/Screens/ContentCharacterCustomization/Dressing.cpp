/*
 * Turns a choice in the wardrobe into clothes on the heroine. Choosing a group first works out
 * which equipment ids to wear, then drops whatever was only being tried on, and hands the ids to
 * the step that a colour swatch calls directly. That step puts them on, saves them when the group
 * is unlocked and the save lacks them, and finally sends the resulting outfit to the TV.
 */
#include "game/Screens/ContentCharacterCustomization/Dressing.h"

#include "game/Character/Character.h"
#include "game/Character/Characters.h"
#include "game/Managers/EquipmentShopManager/EquipmentShopManager.h"
#include "game/Screens/ContentCharacterCustomization/WardrobeServices.h"
#include "game/ZMNtvOS.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <algorithm>

namespace mw::game::Dressing {
namespace {

/// The swatch of what is worn in the slot that an equipment would fill.
std::optional<Color> colorWornInPlaceOf(const WardrobeServices& wardrobe, int equipmentId,
                                        const Character& character) {
    const auto equipment = wardrobe.characters.catalogue.getEquipmentById(equipmentId);
    if (!equipment || !character.equipments().contains(equipment->slot))
        return std::nullopt;
    const auto worn = wardrobe.shop.getEquipmentById(character.equipments().at(equipment->slot).id);
    return worn ? worn->swatch() : std::nullopt;
}

} // namespace

int getStartingEquipment(const WardrobeServices& wardrobe, const EquipmentGroup& group,
                         const Character& character) {
    const auto variants = group.getEquipments();
    const int first = variants.at(0).equipmentId;
    const auto color = colorWornInPlaceOf(wardrobe, first, character);
    // An equipment may have no swatch, and an empty colour would match such a variant, so the
    // result counts only if there is a colour. With blue as 11 and red as 12, a heroine in red
    // gets 12, and one in green or with an empty slot gets 11.
    const auto match = std::ranges::find(variants, color, &ShopEquipment::swatch);
    return color && match != variants.end() ? match->equipmentId : first;
}

void wearGroup(const WardrobeServices& wardrobe, const EquipmentGroup& group, Character& character) {
    std::vector<int> ids;
    if (group.isSet())
        std::ranges::transform(group.getEquipments(), std::back_inserter(ids), &ShopEquipment::equipmentId);
    else if (const auto saved = group.equippedVariant(character))
        ids = {*saved};
    else
        ids = {getStartingEquipment(wardrobe, group, character)};
    // The ids are settled before this line because the starting variant takes its colour from what
    // is worn now, tried-on pieces included. Restoring first would lose that colour.
    character.restoreSavedEquipments();
    wear(wardrobe, group, character, ids);
}

void wear(const WardrobeServices& wardrobe, const EquipmentGroup& group, Character& character,
          const std::vector<int>& equipmentIds) {
    for (const int id : equipmentIds)
        character.equip(id);

    // Opening a category selects what is saved already, which must not cost a write.
    const bool saved = std::ranges::all_of(equipmentIds, [&](int id) { return character.hasEquipped(id); });
    // The save is attempted last, so a locked group or an outfit already saved never reaches it.
    // An empty list counts as saved too.
    if (group.staysUnlocked() && !saved && !character.saveEquipments(equipmentIds)) {
        character.restoreSavedEquipments();
        wardrobe.services.databases.note(
            {zm::SaveTrouble::Kind::NotSaving, std::string(CharacterSave::kSaveFile)});
    }
    // Sent after a possible rollback, so a failed save mirrors the restored clothes and not the
    // rejected ones.
    wardrobe.tv.sendInformation({.eventType = "mirrorEquipments", .equipments = character.equipments()});
}

} // namespace mw::game::Dressing
