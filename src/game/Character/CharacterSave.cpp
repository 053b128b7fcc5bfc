#include "game/Character/CharacterSave.h"

#include "engine/Engine.h"
#include "game/Character/DB/SlotRecords.h"
#include "game/Equipment/EquipmentManager.h"
#include "game/Models/SuspendedConnection.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/sql/Databases.h"

namespace mw::game {

CharacterSave::CharacterSave(const zm::StorageServices& services, const EquipmentManager& catalogue)
    : catalogue_(catalogue), save_(services.databases.openSave<SlotSaveRow, SlotEquipmentSaveRow>(kSaveFile)),
      suspension_(closeWhileSuspended(save_, services.engine.events())) {}

std::optional<SlotSave> CharacterSave::find(int slotId) const {
    const auto row = zm::Table<SlotSaveRow>(save_).find(slotId);
    if (!row)
        return std::nullopt;
    SlotSave slot{.id = row->id, .elementId = row->elementId};
    for (const auto& saved :
         zm::Table<SlotEquipmentSaveRow>(save_).findBy(&SlotEquipmentSaveRow::slotSaveId, slotId))
        slot.equipments.push_back({saved.id, saved.equipmentId});
    return slot;
}

Status CharacterSave::saveEquipments(int slotId, const std::vector<int>& equipmentIds,
                                     const OnSaveEquipment& onSaveEquipment) {
    zm::Table<SlotEquipmentSaveRow> rows(save_);
    zm::Transaction transaction(save_);
    for (const int equipmentId : equipmentIds) {
        const auto equipment = catalogue_.getEquipmentById(equipmentId);
        if (!equipment)
            continue;
        for (const auto& row : rows.findBy(&SlotEquipmentSaveRow::slotSaveId, slotId))
            if (const auto old = catalogue_.getEquipmentById(row.equipmentId);
                old && old->slot == equipment->slot)
                rows.remove(row, transaction);
        rows.create({.equipmentId = equipmentId, .slotSaveId = slotId}, transaction);
        if (onSaveEquipment)
            onSaveEquipment(*equipment);
    }
    return transaction.commit();
}

} // namespace mw::game
