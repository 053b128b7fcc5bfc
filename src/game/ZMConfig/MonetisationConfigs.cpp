/*
 * Describes the ads and the product catalogue, joining names fixed in Products.h with values that
 * the build settings supply. Small helpers make the credits and products, and productsConfig puts
 * them in a catalogue keyed by product name.
 */
#include "game/ZMConfig/MonetisationConfigs.h"

#include "game/ZMConfig/Products.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"

namespace mw::game {
namespace {

zm::CreditAmount amount(std::string_view credit, int quantity) {
    return {std::string(credit), quantity};
}

zm::Product energyPack(int energy) {
    return {.purchaseCredits = {amount(kCreditEnergy, energy)}, .consumable = true};
}

// An avatar set also grants the no-ads credit, the same one that the remove-ads product gives.
// Unlike an energy pack, it isn't marked consumable.
zm::Product avatarSet(std::string_view credit) {
    return {.purchaseCredits = {amount(credit, 1), amount(kCreditNoAds, 1)}};
}

} // namespace

zm::ZMAdsConfig adsConfig(const zm::ZMBuildSettingsInfo& build) {
    return {.urls = build.suppliedTable("ads"),
            .removeAdsProductName = std::string(kProductRemoveAds),
            .noAdsCredit = std::string(kCreditNoAds)};
}

zm::ZMProductsConfig productsConfig(const zm::ZMBuildSettingsInfo& build) {
    zm::ZMProductsConfig catalogue;
    const auto sellInStore = [&](std::string_view name, zm::Product product) {
        // The store's id is looked up by product name, for example under
        // "products/kProductEnergySmallPack", so the build settings must use the same names.
        product.productId = build.supplied("products/" + std::string(name));
        catalogue.emplace(name, std::move(product));
    };
    sellInStore(kProductRemoveAds, {.purchaseCredits = {amount(kCreditNoAds, 1)}});
    sellInStore(kProductEnergySmallPack, energyPack(5));
    sellInStore(kProductEnergyBigPack, energyPack(30));
    sellInStore(kProductAvatarSetMerlin, avatarSet(kCreditAvatarSetMerlin));
    sellInStore(kProductAvatarSetHarry, avatarSet(kCreditAvatarSetHarry));
    sellInStore(kProductAvatarSetStar, avatarSet(kCreditAvatarSetStar));
    sellInStore(kProductAvatarSetWicked, avatarSet(kCreditAvatarSetWicked));
    // The video offer bypasses sellInStore and so gets no store id: it charges one video offer
    // credit and lists no credits to grant.
    catalogue.emplace(
        kProductVideoOffer,
        zm::Product{.chargeCredits = zm::CreditAmounts{amount(kCreditVideoOffer, 1)}, .consumable = true});
    return catalogue;
}

} // namespace mw::game
