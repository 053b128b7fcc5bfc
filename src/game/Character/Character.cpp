/*
 * Dresses an avatar by translating equipment into avatar elements. Both constructors build the
 * avatar from a slot's data and then equip what was saved; from there on equipments_, keyed by
 * equipment slot, records what is worn and changes together with the avatar's elements. Saved
 * equipment is read afresh from the save, or from the record when there is one, and saving changes
 * nothing on the avatar.
 */
#include "game/Character/Character.h"

#include "game/Avatar/Avatar.h"
#include "game/Avatar/AvatarSkeleton.h"
#include "game/Character/Characters.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"

#include <algorithm>

namespace mw::game {

Character::Character(Characters& characters, int slotId, CharacterSave::OnSaveEquipment onSaveEquipment)
    : ZMGameObject(characters.avatars.services()), characters_(characters), slotId_(slotId),
      onSaveEquipment_(std::move(onSaveEquipment)) {
    const auto slot = characters.save().find(slotId);
    if (!slot)
        throw Error("ERROR : Character : new - no save slot " + std::to_string(slotId));
    buildAvatar(*slot);
}

// slotId_ is declared before record_, so the id is read before the record is moved away.
Character::Character(Characters& characters, SlotSave record)
    : ZMGameObject(characters.avatars.services()), characters_(characters), slotId_(record.id),
      record_(std::move(record)) {
    buildAvatar(*record_);
}

void Character::equip(int equipmentId) {
    const auto equipment = characters_.catalogue.getEquipmentById(equipmentId);
    if (!equipment)
        return;
    if (const auto worn = equipments_.find(equipment->slot); worn != equipments_.end()) {
        // Already worn: its elements are in the avatar and must not be inserted twice.
        if (worn->second.id == equipmentId)
            return;
        takeOff(equipment->slot);
    }
    for (const int element : characters_.catalogue.getElements(equipmentId))
        avatar_->insertElement(element);
    equipments_[equipment->slot] = *equipment;
}

void Character::mirrorEquipments(const EquipmentMap& equipments) {
    for (const auto& [slot, equipment] : EquipmentMap(equipments))
        equip(equipment.id);
    // Loops over a copy, because takeOff erases from equipments_, which would invalidate the
    // iterator in use.
    for (const auto& [slot, worn] : EquipmentMap(equipments_))
        if (!equipments.contains(slot))
            takeOff(slot);
}

void Character::restoreSavedEquipments() {
    for (const int equipmentId : savedEquipments())
        equip(equipmentId);
}

Status Character::saveEquipments(const std::vector<int>& equipmentIds) {
    if (record_)
        throw Error("ERROR : Character : saveEquipment - the character was made from a record");
    return characters_.save().saveEquipments(slotId_, equipmentIds, onSaveEquipment_);
}

bool Character::hasEquipped(int equipmentId) const {
    return std::ranges::count(savedEquipments(), equipmentId) > 0;
}

std::vector<int> Character::savedEquipments() const {
    std::vector<int> ids;
    if (const auto slot = record_ ? record_ : characters_.save().find(slotId_))
        for (const auto& saved : slot->equipments)
            ids.push_back(saved.equipmentId);
    return ids;
}

void Character::setAnimationByName(std::string_view name, bool loop, int track) {
    if (AvatarSkeleton* base = skeleton())
        base->setAnimationByName(name, loop, track);
}

void Character::setToSetupPose() {
    if (AvatarSkeleton* base = skeleton())
        base->setToSetupPose();
}

bool Character::hasAnimation(std::string_view name) const {
    return skeleton() && skeleton()->hasAnimation(name);
}

void Character::finalize() {
    gameObject_stop();
    Group::finalize();
}

void Character::buildAvatar(const SlotSave& slot) {
    avatar_ = gameObject_insert(add<Avatar>(characters_.avatars, slot.elementId));
    // Needs avatar_ to be set. Two saved pieces for one slot end with the later one worn, since
    // equip replaces the earlier.
    for (const auto& saved : slot.equipments)
        equip(saved.equipmentId);
}

void Character::takeOff(const std::string& slot) {
    // The slot must be worn, or the extracted node is empty and has no mapped value. Extraction
    // drops the entry but keeps its id at hand for looking up the elements to remove.
    const auto worn = equipments_.extract(slot);
    for (const int element : characters_.catalogue.getElements(worn.mapped().id))
        avatar_->removeElement(element);
}

AvatarSkeleton* Character::skeleton() const {
    // Null when the base element is of another type, which callers must check.
    return dynamic_cast<AvatarSkeleton*>(&avatar_->baseElement());
}

} // namespace mw::game
