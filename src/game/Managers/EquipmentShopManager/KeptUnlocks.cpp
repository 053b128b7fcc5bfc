/*
 * Records unlocks in memory first and then tries to write everything that waits, so a failed write
 * loses nothing while the game runs.
 */
#include "game/Managers/EquipmentShopManager/KeptUnlocks.h"

#include "engine/system/EventBus.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <ranges>

namespace mw::game {

KeptUnlocks::KeptUnlocks(zm::Table<ShopEquipmentGroupSave> saves, zm::Databases& databases, EventBus& events)
    : saves_(saves), databases_(databases),
      systemEvents_(events.listen<SystemEvent>([this](const SystemEvent& event) {
          if (!waiting_.empty() &&
              (event.type == SystemEvent::Type::Suspend || event.type == SystemEvent::Type::Exit))
              writeWaiting();
      })) {}

bool KeptUnlocks::keep(const ShopEquipmentGroupSave& row) {
    unlocked_.insert_or_assign(row.groupId, row);
    waiting_.insert(row.groupId);
    return writeWaiting();
}

bool KeptUnlocks::writeWaiting() {
    zm::Database& database = saves_.database();
    // What went into the file that was there is gone with it.
    if (database.hasMoved()) {
        database.closeConnection();
        // A replaced file may lack any earlier unlock, so all of them wait again: with 3 and 5
        // known and only 5 waiting, both are written.
        for (const int group : std::views::keys(unlocked_))
            waiting_.insert(group);
    }
    zm::Transaction transaction(database);
    // The lookup can't miss, since an id enters `waiting_` only once its row is in `unlocked_`.
    for (const int group : waiting_)
        saves_.save(unlocked_.at(group), transaction);
    const std::string name = database.path().filename().string();
    if (!transaction.commit()) {
        // `told_` limits the notice to one per spell of trouble; the next successful commit
        // withdraws it.
        if (!std::exchange(told_, true))
            databases_.note({.kind = zm::SaveTrouble::Kind::NotSaving, .name = name});
        return false;
    }
    waiting_.clear();
    if (std::exchange(told_, false))
        databases_.noteSaved(name);
    return true;
}

} // namespace mw::game
