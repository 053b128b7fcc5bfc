#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mw::zm {

struct CreditAmount {
    std::string name;
    double quantity = 0;
};

struct Product {
    /// Granted when the product is obtained.
    std::vector<CreditAmount> purchaseCredits{};
    /// The price of a product that is bought with credits.
    std::vector<CreditAmount> chargeCredits{};
    /// The store's identifier of a product that is bought with money.
    std::optional<std::string> productId{};
    /// Whether it can be bought again.
    bool consumable = false;
};

/// The catalogue, by product name.
using ZMProductsConfig = std::map<std::string, Product, std::less<>>;

} // namespace mw::zm
