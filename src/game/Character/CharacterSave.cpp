/*
 * Reads save slots and replaces saved equipment in them. find() gets a slot's row and its
 * equipment rows through read(), which keeps a failed query apart from a missing slot, so that
 * only a failure leads to the switch to the shipped copy. saveEquipments() asks the catalogue
 * which equipment slot an id belongs to, as the rows hold ids alone.
 */
#include "game/Character/CharacterSave.h"

#include "engine/Engine.h"
#include "game/Character/DB/SlotRecords.h"
#include "game/Equipment/EquipmentManager.h"
#include "game/Models/SuspendedConnection.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/sql/Databases.h"

namespace mw::game {

// suspension_ is made from save_, so it must stay declared after it.
CharacterSave::CharacterSave(const zm::StorageServices& services, const EquipmentManager& catalogue)
    : databases_(services.databases), catalogue_(catalogue),
      save_(services.databases.openSave<SlotSaveRow, SlotEquipmentSaveRow>(kSaveFile)),
      suspension_(closeWhileSuspended(save_, services.engine.events())) {}

std::optional<SlotSave> CharacterSave::find(int slotId) const {
    auto slot = read(slotId);
    // A save already in memory has nothing to fall back on, so it is not read twice.
    if (!slot && !save_.isInMemory()) {
        databases_.playUnread(kSaveFile);
        slot = read(slotId);
    }
    // A second failure reads like a slot that does not exist.
    return slot.valueOr(std::nullopt);
}

Result<std::optional<SlotSave>> CharacterSave::read(int slotId) const {
    using Slots = zm::Table<SlotSaveRow>;
    using Equipments = zm::Table<SlotEquipmentSaveRow>;
    const auto rows = Slots(save_).select(Slots::equals(&SlotSaveRow::id, slotId));
    if (!rows)
        return rows.failure();
    if (rows->empty())
        return std::optional<SlotSave>();
    SlotSave slot{.id = rows->front().id, .elementId = rows->front().elementId};
    const auto saved =
        Equipments(save_).select(Equipments::equals(&SlotEquipmentSaveRow::slotSaveId, slotId));
    if (!saved)
        return saved.failure();
    for (const auto& row : *saved)
        slot.equipments.push_back({row.id, row.equipmentId});
    return std::optional(std::move(slot));
}

Status CharacterSave::saveEquipments(int slotId, const std::vector<int>& equipmentIds,
                                     const OnSaveEquipment& onSaveEquipment) {
    zm::Table<SlotEquipmentSaveRow> rows(save_);
    zm::Transaction transaction(save_);
    for (const int equipmentId : equipmentIds) {
        const auto equipment = catalogue_.getEquipmentById(equipmentId);
        if (!equipment)
            continue;
        // Looked up anew for each id, so of two ids for one equipment slot the later stays. A row
        // whose id the catalogue lacks is not removed.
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
