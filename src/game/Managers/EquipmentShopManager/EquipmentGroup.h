#pragma once

#include "base/Signal.h"
#include "game/Managers/EquipmentShopManager/KeptUnlocks.h"
#include "game/Models/Wardrobe/ShopRecords.h"

namespace mw::zm {
struct MonetisationServices;
struct Product;
} // namespace mw::zm

namespace mw::game {

class Character;
class EquipmentGroup;

/// What the wardrobe's groups announce, one list for them all, so that a tab hears every group of its
/// category.
struct EquipmentGroupEvents {
    /// After every unlock.
    Signal<EquipmentGroup&> onUnlocked;
    /// After a new mark has been cleared.
    Signal<> onNewMarkCleared;
};

/// One cell of the wardrobe: the variants of one piece, of which one is worn at a time, or a set of pieces
/// that are worn together. The story or a purchase unlocks it, and nothing locks it again.
///
/// An unlock that can't be saved yet holds, and is saved at the next chance (`KeptUnlocks`). A purchase whose
/// credits can't be saved yet unlocks it for the run alone, since a restart may find none of them. A new mark
/// that can't be cleared on the disk is merely back after a restart.
class EquipmentGroup {
public:
    struct Tables {
        zm::Table<ShopEquipment> equipments;
        zm::Table<ShopEquipmentGroupSave> saves;
        KeptUnlocks& unlocks;
    };

    /// Unlocks itself if its product has been bought already.
    EquipmentGroup(const zm::MonetisationServices& services, EquipmentGroupEvents& events, Tables tables,
                   ShopEquipmentGroup data, ShopEquipmentGroupSave save);
    EquipmentGroup(const EquipmentGroup&) = delete;
    EquipmentGroup& operator=(const EquipmentGroup&) = delete;

    [[nodiscard]] const std::string& getName() const { return data_.name; }
    [[nodiscard]] const std::string& getCategory() const { return data_.category; }
    /// A frame of the item-icon sheet; none for the choice of wearing nothing.
    [[nodiscard]] const std::optional<std::string>& getIcon() const { return data_.icon; }
    [[nodiscard]] bool isSet() const { return data_.set; }
    [[nodiscard]] std::vector<ShopEquipment> getEquipments() const;
    /// Null when it has none, or the catalogue does not know it.
    [[nodiscard]] const zm::Product* product() const { return product_; }

    [[nodiscard]] bool isLocked() const { return !save_.unlocked && !unlockedForTheRun_; }
    /// Whether it is unlocked beyond this run, so that what is worn of it may be saved.
    [[nodiscard]] bool staysUnlocked() const { return save_.unlocked; }
    [[nodiscard]] bool isNew() const { return save_.isNew; }
    /// Whether the character has saved every piece of a set, or any variant of another group.
    [[nodiscard]] bool isEquipped(const Character& character) const;
    /// The first of the group's equipment that the character has saved.
    [[nodiscard]] std::optional<int> equippedVariant(const Character& character) const;

    void unlock();
    /// Unlocks it until the end of the run, as for a step of a story played in memory.
    void unlockForTheRun();
    /// Clears the new mark.
    void markNew();

    /// None unless the store sells the group's product; the words for "for sale" while its price is unknown.
    [[nodiscard]] std::optional<std::string> getUnlockPrice() const;
    /// Every group of the same product unlocks with it.
    void buyUnlock();

private:
    const zm::MonetisationServices& services_;
    EquipmentGroupEvents& events_;
    Tables tables_;
    ShopEquipmentGroup data_;
    ShopEquipmentGroupSave save_;
    const zm::Product* product_;
    bool unlockedForTheRun_ = false;
    Subscription didBuy_;
};

} // namespace mw::game
