/// What an app sells.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mw::zm {

struct CreditAmount {
    std::string name;
    int quantity = 0;
};

using CreditAmounts = std::vector<CreditAmount>;

/// A bundle of credit changes. What depends on the player's credits is asked of the catalogue.
struct Product {
    /// Its key in the catalogue, which fills it in.
    std::string name{};
    /// Granted by every purchase.
    CreditAmounts purchaseCredits{};
    /// A bonus that a sale leaves with the player and only a refund takes back.
    CreditAmounts extraCredits{};
    /// The price in credits. An empty list makes the product free; without one credits can't buy it.
    std::optional<CreditAmounts> chargeCredits{};
    /// The store's identifier of a store product.
    std::optional<std::string> productId{};
    /// Whether it can be bought again.
    bool consumable = false;
    /// Keeps the shop from reporting its purchase.
    bool disableAnalytics = false;

    [[nodiscard]] bool productIsIAP() const { return productId.has_value(); }
    [[nodiscard]] bool productIsCreditPurchaseable() const { return chargeCredits.has_value(); }
    /// The first amount of that credit among the purchase credits, else among the extra ones, else 0.
    [[nodiscard]] int purchasedCreditsOfType(std::string_view creditName) const;
    [[nodiscard]] std::optional<int> quantityChargeCredit(std::string_view creditName) const;
    [[nodiscard]] int chargedCreditsOfType(std::string_view creditName) const {
        return quantityChargeCredit(creditName).value_or(0);
    }
};

/// The catalogue, by product name.
using ZMProductsConfig = std::map<std::string, Product, std::less<>>;

} // namespace mw::zm
