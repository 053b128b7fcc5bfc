/*
 * Keeps the state of one wardrobe group in step with its save row, its product and the character's
 * saved outfit. An unlock comes from the constructor, from a purchase notification or from a
 * caller; it changes the state in memory first and then announces itself through the shared
 * events, so listeners find the group open. Lasting unlocks go through `KeptUnlocks`, while new
 * marks are saved directly.
 */
#include "game/Managers/EquipmentShopManager/EquipmentGroup.h"

#include "game/Character/Character.h"
#include "zmlibrary/core/ZMNotification.h"
#include "zmlibrary/monetisation/MonetisationServices.h"
#include "zmlibrary/monetisation/shop/ZMProducts.h"
#include "zmlibrary/monetisation/shop/ZMShop.h"
#include "zmlibrary/storage/ZMCredits.h"
#include "zmlibrary/storage/ZMI18n.h"

#include <algorithm>

namespace mw::game {

EquipmentGroup::EquipmentGroup(const zm::MonetisationServices& services, EquipmentGroupEvents& events,
                               Tables tables, ShopEquipmentGroup data, ShopEquipmentGroupSave save)
    : services_(services), events_(events), tables_(tables), data_(std::move(data)), save_(save),
      product_(data_.product ? services.products.getProduct(*data_.product) : nullptr) {
    if (!product_)
        return;
    if (isLocked() && services.products.alreadyBoughtProduct(*product_))
        unlock();
    // The listener captures `this`, so the group must stay at its address while `didBuy_` lives.
    // Products are compared by pointer, which is how groups of one product react to the same
    // purchase.
    didBuy_ =
        services.notifications.registerListener(zm::kNotificationDidBuy, [this](const zm::Product* bought) {
            if (bought != product_)
                return;
            // Only saved credits justify a lasting unlock; otherwise the save row is left alone
            // and `staysUnlocked` remains false.
            if (services_.credits.isSaved())
                return unlock();
            unlockedForTheRun_ = true;
            events_.onUnlocked.emit(*this);
        });
}

std::vector<ShopEquipment> EquipmentGroup::getEquipments() const {
    return tables_.equipments.findBy(&ShopEquipment::groupId, data_.id);
}

bool EquipmentGroup::isEquipped(const Character& character) const {
    if (!isSet())
        return equippedVariant(character).has_value();
    const std::vector<int> saved = character.savedEquipments();
    // Every piece must be among the saved equipment, so two of three is not enough. A set without
    // pieces counts as equipped.
    return std::ranges::all_of(getEquipments(), [&](const ShopEquipment& piece) {
        return std::ranges::count(saved, piece.equipmentId) > 0;
    });
}

std::optional<int> EquipmentGroup::equippedVariant(const Character& character) const {
    const std::vector<int> saved = character.savedEquipments();
    for (const ShopEquipment& variant : getEquipments())
        if (std::ranges::count(saved, variant.equipmentId) > 0)
            return variant.equipmentId;
    return std::nullopt;
}

void EquipmentGroup::unlock() {
    save_.unlocked = true;
    // The result may be ignored, because a row that could not be written keeps waiting in
    // `KeptUnlocks`.
    std::ignore = tables_.unlocks.keep(save_);
    events_.onUnlocked.emit(*this);
}

void EquipmentGroup::unlockForTheRun() {
    unlockedForTheRun_ = true;
    events_.onUnlocked.emit(*this);
}

void EquipmentGroup::markNew() {
    // The mark is cleared in memory before the save, so a second call neither writes nor announces
    // again.
    if (!std::exchange(save_.isNew, false))
        return;
    std::ignore = tables_.saves.save(save_);
    events_.onNewMarkCleared.emit();
}

std::optional<std::string> EquipmentGroup::getUnlockPrice() const {
    if (!product_ || !product_->productIsIAP())
        return std::nullopt;
    if (auto price = services_.shop.getLocalizedIAPPrice(*product_))
        return price;
    return services_.i18n.t("CharacterCustomizationBuyText");
}

void EquipmentGroup::buyUnlock() {
    services_.shop.buy(product_);
}

} // namespace mw::game
