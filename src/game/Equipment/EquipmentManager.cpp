/*
 * Answers questions about the shipped equipment database, which is opened once and queried anew on
 * every call, with no results kept here. Private row types tie members to SQL columns, and
 * equipment rows are then turned into the public `Equipment`. The avatar elements sit in a table
 * of their own, linked by `equipment_id`, so a caller asks for them separately.
 */
#include "game/Equipment/EquipmentManager.h"

#include "engine/Engine.h"
#include "game/Models/SuspendedConnection.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/sql/Databases.h"

namespace mw::game {
namespace {

struct EquipmentRow : zm::Persistent {
    int id = 0;
    std::string name;
    std::string slot;

    static constexpr std::string_view kTable = "equipment";
    static constexpr std::tuple kColumns{zm::Column{"id", &EquipmentRow::id},
                                         zm::Column{"name", &EquipmentRow::name},
                                         zm::Column{"slot", &EquipmentRow::slot}};
};

struct EquipmentElementRow : zm::Persistent {
    int id = 0;
    int elementId = 0;
    int equipmentId = 0;

    static constexpr std::string_view kTable = "equipmentelement";
    static constexpr std::tuple kColumns{zm::Column{"id", &EquipmentElementRow::id},
                                         zm::Column{"element_id", &EquipmentElementRow::elementId},
                                         zm::Column{"equipment_id", &EquipmentElementRow::equipmentId}};
};

// A missing row stays a missing equipment, so both lookups report a miss as nullopt.
std::optional<Equipment> equipmentOf(const std::optional<EquipmentRow>& row) {
    return row ? std::optional(Equipment{row->id, row->name, row->slot}) : std::nullopt;
}

} // namespace

EquipmentManager::EquipmentManager(const zm::StorageServices& services)
    : data_(services.databases.openShipped(kDataFile)),
      suspension_(closeWhileSuspended(data_, services.engine.events())) {}

std::optional<Equipment> EquipmentManager::getEquipmentById(int equipmentId) const {
    return equipmentOf(zm::Table<EquipmentRow>(data_).find(equipmentId));
}

std::optional<Equipment> EquipmentManager::getEquipmentByParams(const Params& params) const {
    // An absent parameter is bound as null, which makes its half of the condition true. With only
    // the slot given, any name in that slot matches; with neither, every row does.
    return equipmentOf(zm::Table<EquipmentRow>(data_).first(
        {"(?1 is null or name = ?1) and (?2 is null or slot = ?2)", {params.name, params.slot}}));
}

std::vector<int> EquipmentManager::getElements(int equipmentId) const {
    std::vector<int> elements;
    for (const auto& row :
         zm::Table<EquipmentElementRow>(data_).findBy(&EquipmentElementRow::equipmentId, equipmentId))
        elements.push_back(row.elementId);
    return elements;
}

} // namespace mw::game
