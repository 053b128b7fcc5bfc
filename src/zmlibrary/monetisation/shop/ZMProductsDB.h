/// The product catalogue for an app that keeps its products in the library's database rather than in its
/// configuration. An app uses either this or `ZMProducts`, and the shop works with `ZMProducts`.
#pragma once

#include "zmlibrary/monetisation/shop/ProductDatabase.h"

namespace mw::zm {

/// Each product counts its purchases in its own row; there are no sales or refunds.
class ZMProductsDB final : public ProductDatabase {
public:
    static constexpr std::string_view kCreateTable =
        "CREATE TABLE IF NOT EXISTS product (id INTEGER PRIMARY KEY, purchaseCredits CHAR, extraCredits CHAR, "
        "chargeCredits CHAR, productId CHAR, consumable CHAR, disableAnalytics CHAR, name CHAR, "
        "purchaseCount INTEGER)";

    explicit ZMProductsDB(const StorageServices& services)
        : ProductDatabase(
              services,
              {.createTable = kCreateTable, .countsPurchases = true, .listsAddedStoreProducts = true}) {}

    [[nodiscard]] int getPurchaseCount(const StoredProduct& product) const { return product.purchaseCount; }

    /// Charges, grants, and counts the purchase in the product and in its row at once; a product added at run
    /// time counts in memory. It checks nothing.
    Status buyProduct(StoredProduct& product, Payment payment = Payment::Credits);
};

} // namespace mw::zm
