/*
 * Shows one colour of a group as a button inside a ring, and wears that colour when tapped. The
 * ring is not switched by the tap itself: the tap dresses the heroine, then emits the signal
 * shared by the row, and each started cell, this one included, asks the character again whether it
 * is the one equipped.
 */
#include "game/Screens/ContentCharacterCustomization/EquipmentColorCell.h"

#include "game/Character/Character.h"
#include "game/Models/Wardrobe/ShopRecords.h"
#include "game/Screens/Common/Buttons.h"
#include "game/Screens/ContentCharacterCustomization/CharacterCustomizationStylesheet.h"
#include "game/Screens/ContentCharacterCustomization/Dressing.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {

namespace styles = CharacterCustomizationStylesheet;

EquipmentColorCell::EquipmentColorCell(const WardrobeServices& wardrobe, const EquipmentGroup& equipmentGroup,
                                       const ShopEquipment& equipment, Character& character, Choices& choices)
    : ZMGameObject(wardrobe.services), wardrobe_(wardrobe), group_(equipmentGroup),
      equipmentId_(equipment.equipmentId), character_(character), choices_(choices),
      ring_(insert(wardrobe.services.style.newImage(styles::image::ColorHolder))) {
    ring_->setPosition(styles::cell::kRingPosition);
    // A plain group, so that a press does not change the colour.
    const auto swatch = [&style = wardrobe.services.style, color = equipment.swatch().value_or(kWhite)] {
        auto face = std::make_shared<Group>();
        // White stands in for a variant that has no swatch colour.
        face->insert(style.newImage(styles::image::ItemColorTint))->setFillColor(color);
        face->insert(style.newImage(styles::image::ItemColorTop));
        return face;
    };
    gameObject_insert(insert(newButton(
        wardrobe.services, swatch, [this] { choose(); }, styles::cell::kSwatchSize)));
    // The ring needs its first state here, since the signal only tells of later choices.
    update();
}

void EquipmentColorCell::onStart() {
    whileAlive(choices_.connect([this] { update(); }));
}

void EquipmentColorCell::update() {
    // Asking the character, and not remembering the tap, keeps the ring right when a choice could
    // not be saved and was undone.
    ring_->setVisible(character_.hasEquipped(equipmentId_));
}

void EquipmentColorCell::choose() {
    wardrobe_.services.audio.playSound(sounds::CharacterCustomizationTabPress);
    Dressing::wear(wardrobe_, group_, character_, {equipmentId_});
    // Must follow the dressing, because the listeners read the character during the emit and would
    // otherwise keep the old ring.
    choices_.emit();
}

} // namespace mw::game
