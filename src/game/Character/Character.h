/// A person on screen:
///
///     auto lily = gameObject_insert(add<Character>(services.characters, kHeroineSlot));
///     lily->setAnimationByName("idle", true);
#pragma once

#include "engine/scene/Group.h"
#include "game/Character/CharacterSave.h"
#include "game/Equipment/Equipment.h"
#include "zmlibrary/core/ZMGameObject.h"

namespace mw::game {

class Avatar;
class AvatarSkeleton;
class Characters;

/// The avatar of a save slot, in that slot's equipment. What it wears is kept apart from what is saved, which
/// is how clothes are tried on. It shows nothing until it is started, and removing it stops it.
class Character : public Group, public zm::ZMGameObject {
public:
    /// A slot that the save lacks is an error; `CharacterSave::find` tells beforehand.
    explicit Character(Characters& characters, int slotId = kHeroineSlot,
                       CharacterSave::OnSaveEquipment onSaveEquipment = {});
    /// Never touches the save: the record stands for it, and saving is an error.
    Character(Characters& characters, SlotSave record);

    /// The number of the save slot.
    [[nodiscard]] int getId() const { return slotId_; }
    /// What is worn now.
    [[nodiscard]] const EquipmentMap& equipments() const { return equipments_; }

    /// Wears an equipment in place of the one in its slot, without saving. An unknown id does nothing.
    void equip(int equipmentId);
    /// Wears exactly these.
    void mirrorEquipments(const EquipmentMap& equipments);
    /// A slot in which nothing is saved keeps what it wears.
    void restoreSavedEquipments();

    /// These save without putting on; several are saved together or not at all.
    Status saveEquipment(int equipmentId) { return saveEquipments({equipmentId}); }
    Status saveEquipments(const std::vector<int>& equipmentIds);
    /// Whether it is saved, whatever is worn.
    [[nodiscard]] bool hasEquipped(int equipmentId) const;
    [[nodiscard]] std::vector<int> savedEquipments() const;

    /// Only a figure whose base is a skeleton has animations; any other ignores these.
    void setAnimationByName(std::string_view name, bool loop = false, int track = 0);
    void setToSetupPose();
    [[nodiscard]] bool hasAnimation(std::string_view name) const;

    /// For the screen that places the character to note what it played on it.
    std::vector<std::string> playedAnimations;

protected:
    void finalize() override;

private:
    void buildAvatar(const SlotSave& slot);
    void takeOff(const std::string& slot);
    [[nodiscard]] AvatarSkeleton* skeleton() const;

    Characters& characters_;
    int slotId_;
    std::optional<SlotSave> record_;
    CharacterSave::OnSaveEquipment onSaveEquipment_;
    std::shared_ptr<Avatar> avatar_;
    EquipmentMap equipments_;
};

} // namespace mw::game
