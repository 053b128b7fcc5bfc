/// The rows of the two saves that keep people: the character save and the persistent avatar's.
#pragma once

#include "zmlibrary/storage/sql/Table.h"

namespace mw::game {

/// The id is the slot's number. Both files have this table.
struct SlotSaveRow : zm::Persistent {
    int id = 0;
    int elementId = 0;

    static constexpr std::string_view kTable = "slotsave";
    static constexpr std::tuple kColumns{zm::Column{"id", &SlotSaveRow::id},
                                         zm::Column{"element_id", &SlotSaveRow::elementId}};
};

struct SlotEquipmentSaveRow : zm::Persistent {
    int id = 0;
    int equipmentId = 0;
    int slotSaveId = 0;

    static constexpr std::string_view kTable = "slotequipmentsave";
    static constexpr std::tuple kColumns{zm::Column{"id", &SlotEquipmentSaveRow::id},
                                         zm::Column{"equipment_id", &SlotEquipmentSaveRow::equipmentId},
                                         zm::Column{"slotsave_id", &SlotEquipmentSaveRow::slotSaveId}};
};

struct SlotElementSaveRow : zm::Persistent {
    int id = 0;
    int elementId = 0;
    int slotSaveId = 0;

    static constexpr std::string_view kTable = "slotelementsave";
    static constexpr std::tuple kColumns{zm::Column{"id", &SlotElementSaveRow::id},
                                         zm::Column{"element_id", &SlotElementSaveRow::elementId},
                                         zm::Column{"slotsave_id", &SlotElementSaveRow::slotSaveId}};
};

} // namespace mw::game
