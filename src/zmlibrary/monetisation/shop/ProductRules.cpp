/*
 * Decides whether a product can be had for credits and moves the credits when it is bought. All of
 * it works on the balances in the credit store: nothing here remembers a purchase, so ownership is
 * read from what the product grants.
 */
#include "zmlibrary/monetisation/shop/ProductRules.h"

#include "zmlibrary/storage/ZMCredits.h"

#include <algorithm>

namespace mw::zm {

bool ProductRules::alreadyBoughtProduct(const Product& product) const {
    // Any balance other than zero counts, whatever the quantity granted, and extra credits are not
    // looked at. A product with no purchase credits counts as bought.
    return std::ranges::all_of(product.purchaseCredits, [this](const CreditAmount& amount) {
        return credits_.getCredits(amount.name) != 0;
    });
}

bool ProductRules::canBuyProductWithCredits(const Product& product) const {
    return (product.consumable || !alreadyBoughtProduct(product)) && hasEnoughChargedCredits(product);
}

bool ProductRules::hasEnoughChargedCredits(const Product& product) const {
    // Without a charge list the answer is no; with an empty one it is yes.
    return product.chargeCredits && holds(*product.chargeCredits);
}

bool ProductRules::chargeAndGrant(const Product& product, Payment payment, const PurchaseNote& counts) {
    // Price and grants go to the store in one call: a product that costs 5 of one credit and gives
    // 20 of another becomes -5 and +20. Any other payment leaves the price out.
    std::vector<CreditDelta> changes;
    if (payment == Payment::Credits && product.chargeCredits)
        for (const CreditAmount& amount : *product.chargeCredits)
            changes.push_back({amount.name, -1.0 * amount.quantity});
    for (const CreditAmounts* granted : {&product.purchaseCredits, &product.extraCredits})
        for (const CreditAmount& amount : *granted)
            changes.push_back({amount.name, 1.0 * amount.quantity});
    return credits_.grant(changes, counts);
}

void ProductRules::purchaseCreditsForProduct(const Product& product) {
    give(product.purchaseCredits);
    give(product.extraCredits);
}

void ProductRules::chargeCreditsForProduct(const Product& product) {
    if (product.chargeCredits)
        take(*product.chargeCredits);
}

void ProductRules::give(const CreditAmounts& amounts) {
    for (const CreditAmount& amount : amounts)
        credits_.addCredits(amount.name, amount.quantity);
}

void ProductRules::take(const CreditAmounts& amounts) {
    for (const CreditAmount& amount : amounts)
        credits_.removeCredits(amount.name, amount.quantity);
}

bool ProductRules::holds(const CreditAmounts& amounts) const {
    return std::ranges::all_of(amounts, [this](const CreditAmount& amount) {
        return credits_.getCredits(amount.name) >= amount.quantity;
    });
}

} // namespace mw::zm
