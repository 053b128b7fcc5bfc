#pragma once

#include "base/Signal.h"
#include "game/Models/Wardrobe/ShopRecords.h"

#include <map>
#include <set>

namespace mw {
class EventBus;
}

namespace mw::zm {
class Databases;
}

namespace mw::game {

/// Keeps what the story and the store unlock in the wardrobe's save. An unlock that can't be written, as
/// while another program holds the file, waits in memory and is written with the next unlock and on
/// suspend and on exit, and the player is told while one waits. Where another program has put a file in the
/// save's place, such as an older copy, that file is written from then on, with every unlock that the game
/// shows.
class KeptUnlocks {
public:
    KeptUnlocks(zm::Table<ShopEquipmentGroupSave> saves, zm::Databases& databases, EventBus& events);
    KeptUnlocks(const KeptUnlocks&) = delete;
    KeptUnlocks& operator=(const KeptUnlocks&) = delete;

    /// The row of a group that has just been unlocked. True once it is on the disk, with every unlock that
    /// waited.
    bool keep(const ShopEquipmentGroupSave& row);
    /// The row of a group that the save held unlocked at the start.
    void remember(const ShopEquipmentGroupSave& row) { unlocked_.insert_or_assign(row.groupId, row); }

private:
    bool writeWaiting();

    zm::Table<ShopEquipmentGroupSave> saves_;
    zm::Databases& databases_;
    /// Each group that is unlocked, by its id, as it was last kept.
    std::map<int, ShopEquipmentGroupSave> unlocked_;
    std::set<int> waiting_;
    bool told_ = false;
    Subscription systemEvents_;
};

} // namespace mw::game
