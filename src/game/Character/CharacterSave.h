#pragma once

#include "base/Error.h"
#include "base/Signal.h"
#include "game/Character/SlotSave.h"

#include <functional>

namespace mw::zm {
class Database;
class Databases;
struct StorageServices;
} // namespace mw::zm

namespace mw::game {

class EquipmentManager;
struct Equipment;

/// Who is in each save slot and what they have saved on them. The television build has none.
class CharacterSave {
public:
    static constexpr std::string_view kSaveFile = "characterSave.sqlite";

    /// Runs inside the transaction, so whatever it saves here stands or falls with the rest.
    using OnSaveEquipment = std::function<void(const Equipment&)>;

    CharacterSave(const zm::StorageServices& services, const EquipmentManager& catalogue);

    /// A save that can't be read now, as one that another program holds, is left alone, and the run plays on
    /// from the shipped copy in memory, as a start that can't read it does.
    [[nodiscard]] std::optional<SlotSave> find(int slotId) const;

    /// Each takes the place of what was saved in its equipment slot, all in one transaction. Ids that name
    /// no equipment are skipped.
    Status saveEquipments(int slotId, const std::vector<int>& equipmentIds,
                          const OnSaveEquipment& onSaveEquipment = {});

private:
    [[nodiscard]] Result<std::optional<SlotSave>> read(int slotId) const;

    zm::Databases& databases_;
    const EquipmentManager& catalogue_;
    zm::Database& save_;
    Subscription suspension_;
};

} // namespace mw::game
