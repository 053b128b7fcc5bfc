/// The first version of the product catalogue in the library's database, served by the module loader under
/// its versioned name alone. It shares the table "product" with today's catalogue in a form of its own, so an
/// app uses one of the two.
#pragma once

#include "zmlibrary/monetisation/shop/ProductDatabase.h"

namespace mw::zm {

/// Counts no purchases: what is owned follows from the credits held.
class ZMProductsDBv1 final : public ProductDatabase {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.old.ZMProductsDB-v1";
    static constexpr std::string_view kCreateTable =
        "CREATE TABLE IF NOT EXISTS product (id INTEGER PRIMARY KEY, purchaseCredits CHAR, chargeCredits CHAR, "
        "productId CHAR, consumable CHAR, disableAnalytics CHAR, name CHAR, extraCredits CHAR, limitRestore "
        "CHAR)";

    /// `catalogue` is looked in before the table; its store products are not listed.
    explicit ZMProductsDBv1(const StorageServices& services, StoredProducts catalogue = {})
        : ProductDatabase(services, {.createTable = kCreateTable, .keepsLimitRestore = true},
                          std::move(catalogue)) {}

    /// Lets whoever asks the loader for `kModulePath` have one, opened at that moment.
    static void provide(const StorageServices& services);

    /// Never true for a consumable.
    [[nodiscard]] bool alreadyBoughtProduct(const Product& product) const override {
        return !product.consumable && ProductDatabase::alreadyBoughtProduct(product);
    }
    /// 1 for a product that is owned.
    [[nodiscard]] int getPurchaseCount(const Product& product) const {
        return alreadyBoughtProduct(product) ? 1 : 0;
    }

    /// Charges, unless the store was paid, and grants. It checks nothing.
    void buyProduct(const Product& product, Payment payment = Payment::Credits) {
        chargeAndGrant(product, payment);
    }
};

} // namespace mw::zm
