/*
 * Looks up credit amounts by name in a product's lists, where the first match counts and later
 * duplicates are ignored.
 */
#include "zmlibrary/monetisation/ZMProductsConfig.h"

namespace mw::zm {
namespace {

std::optional<int> firstOf(const CreditAmounts& amounts, std::string_view creditName) {
    for (const CreditAmount& amount : amounts)
        if (amount.name == creditName)
            return amount.quantity;
    return std::nullopt;
}

} // namespace

int Product::purchasedCreditsOfType(std::string_view creditName) const {
    // An entry of 0 among the purchase credits still wins over an extra one.
    return firstOf(purchaseCredits, creditName).value_or(firstOf(extraCredits, creditName).value_or(0));
}

std::optional<int> Product::quantityChargeCredit(std::string_view creditName) const {
    return chargeCredits ? firstOf(*chargeCredits, creditName) : std::nullopt;
}

} // namespace mw::zm
