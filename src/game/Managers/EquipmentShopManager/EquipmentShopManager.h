#pragma once

#include "game/Managers/EquipmentShopManager/EquipmentGroup.h"

#include <list>

namespace mw::game {

/// The wardrobe's groups, which keep their addresses for as long as it lives. The television build has no
/// save to keep their locks in, and so no groups.
class EquipmentShopManager {
public:
    static constexpr std::string_view kDataFile = "equipmentShopData.sqlite";
    static constexpr std::string_view kSaveFile = "equipmentShopSave.sqlite";

    /// A group that the save does not know yet is locked if it has a product, and new if it has an icon.
    explicit EquipmentShopManager(const zm::MonetisationServices& services);

    /// In the order shown.
    [[nodiscard]] std::vector<EquipmentGroup*> getEquipmentGroupsByCategory(std::string_view categoryName);
    /// Null when there is no such group.
    [[nodiscard]] EquipmentGroup* getEquipmentByCategoryName(std::string_view categoryName,
                                                             std::string_view groupName);
    /// The first row that names a catalogue equipment.
    [[nodiscard]] std::optional<ShopEquipment> getEquipmentById(int equipmentId) const;

    /// The groups that the wardrobe shows: those that are unlocked or for sale.
    [[nodiscard]] std::vector<EquipmentGroup*> shownGroups(std::string_view categoryName);
    [[nodiscard]] bool categoryHasNewEquipments(std::string_view categoryName);
    /// Clears the new marks of the shown groups, with one write to the disk.
    void markCategorySeen(std::string_view categoryName);

    /// What every group announces.
    EquipmentGroupEvents events;

private:
    zm::Database& data_;
    zm::Database* save_ = nullptr;
    Subscription suspension_;
    std::optional<KeptUnlocks> unlocks_;
    std::list<EquipmentGroup> groups_;
};

} // namespace mw::game
