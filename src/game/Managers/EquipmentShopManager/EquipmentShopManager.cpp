/*
 * Builds the wardrobe's groups by joining the shipped shop data with the player's save, and
 * answers queries over them. The constructor opens the save, adds rows for groups it lacks, and
 * then creates each group from its two rows. The groups share the save table, the unlock keeper
 * and the `events` member, so all of these must be in place before the first group is made.
 * Lookups hand out pointers into `groups_`, a list whose elements don't move as it grows.
 */
#include "game/Managers/EquipmentShopManager/EquipmentShopManager.h"

#include "game/Models/SuspendedConnection.h"
#include "zmlibrary/core/ZMDevices.h"
#include "zmlibrary/monetisation/MonetisationServices.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <algorithm>

namespace mw::game {
namespace {

using Saves = zm::Table<ShopEquipmentGroupSave>;

// A group with an icon and no product starts unlocked and new; one with a product and no icon
// starts locked and not new.
ShopEquipmentGroupSave defaultsOf(const ShopEquipmentGroup& group) {
    return {.unlocked = !group.product, .isNew = group.icon.has_value(), .groupId = group.id};
}

void addMissingRows(Saves saves, const std::vector<ShopEquipmentGroup>& groups) {
    zm::Transaction transaction(saves.database());
    // Rows that exist are left as they are, so the player's unlocks and cleared marks survive when
    // the shipped data gains groups. One transaction covers all the inserts.
    for (const ShopEquipmentGroup& group : groups)
        if (!saves.findFirstBy(&ShopEquipmentGroupSave::groupId, group.id))
            saves.create(defaultsOf(group), transaction);
    // Should this fail, each group inserts its row when it first changes.
    std::ignore = transaction.commit();
}

} // namespace

EquipmentShopManager::EquipmentShopManager(const zm::MonetisationServices& services)
    : data_(services.databases.openShipped(kDataFile)),
      suspension_(closeWhileSuspended(data_, services.engine.events())) {
    if (services.platform.tvOS)
        return;
    save_ = &services.databases.openSave<ShopEquipmentGroupSave>(kSaveFile);
    // Must precede `tables`, which holds a reference to the keeper that each group copies.
    unlocks_.emplace(Saves(*save_), services.databases, services.engine.events());
    const EquipmentGroup::Tables tables{zm::Table<ShopEquipment>(data_), Saves(*save_), *unlocks_};
    const auto rows = zm::Table<ShopEquipmentGroup>(data_).all();
    addMissingRows(tables.saves, rows);
    for (const ShopEquipmentGroup& row : rows) {
        const auto saved = tables.saves.findFirstBy(&ShopEquipmentGroupSave::groupId, row.id);
        // The keeper needs the old unlocks too, since it writes them all again if the save file is
        // replaced during the run.
        if (saved && saved->unlocked)
            unlocks_->remember(*saved);
        // The defaults stand in when the row could not be inserted above. Construction may already
        // unlock the group, if its product was bought earlier.
        groups_.emplace_back(services, events, tables, row, saved.value_or(defaultsOf(row)));
    }
}

std::vector<EquipmentGroup*>
EquipmentShopManager::getEquipmentGroupsByCategory(std::string_view categoryName) {
    std::vector<EquipmentGroup*> found;
    for (EquipmentGroup& group : groups_)
        if (group.getCategory() == categoryName)
            found.push_back(&group);
    return found;
}

EquipmentGroup* EquipmentShopManager::getEquipmentByCategoryName(std::string_view categoryName,
                                                                 std::string_view groupName) {
    const auto groups = getEquipmentGroupsByCategory(categoryName);
    const auto found = std::ranges::find(groups, groupName, &EquipmentGroup::getName);
    return found == groups.end() ? nullptr : *found;
}

// Reads the shipped data and not the groups, so it also works on tvOS, where there are none.
std::optional<ShopEquipment> EquipmentShopManager::getEquipmentById(int equipmentId) const {
    return zm::Table<ShopEquipment>(data_).findFirstBy(&ShopEquipment::equipmentId, equipmentId);
}

std::vector<EquipmentGroup*> EquipmentShopManager::shownGroups(std::string_view categoryName) {
    auto groups = getEquipmentGroupsByCategory(categoryName);
    // Drops locked groups that have no price to show: those without a known product, and those
    // whose product isn't an in-app purchase.
    std::erase_if(groups,
                  [](const EquipmentGroup* group) { return group->isLocked() && !group->getUnlockPrice(); });
    return groups;
}

bool EquipmentShopManager::categoryHasNewEquipments(std::string_view categoryName) {
    return std::ranges::any_of(shownGroups(categoryName), &EquipmentGroup::isNew);
}

void EquipmentShopManager::markCategorySeen(std::string_view categoryName) {
    // Besides sparing an empty transaction, this returns before `save_` is dereferenced, which is
    // null on tvOS, where no group can be new.
    if (!categoryHasNewEquipments(categoryName))
        return;
    zm::Transaction transaction(*save_);
    for (EquipmentGroup* group : shownGroups(categoryName))
        group->markNew();
    // At worst the marks are back after a restart.
    std::ignore = transaction.commit();
}

} // namespace mw::game
