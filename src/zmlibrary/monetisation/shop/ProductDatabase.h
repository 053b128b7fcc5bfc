/// The product catalogue in the table "product" of the library's database, which more than one version of the
/// catalogue keeps in a form of its own.
#pragma once

#include "base/Signal.h"
#include "zmlibrary/monetisation/shop/ProductRules.h"
#include "zmlibrary/storage/sql/Database.h"

namespace mw::zm {

struct StorageServices;

/// A product as the database keeps it. Each look-up reads it anew, so products are told apart by name.
struct StoredProduct : Product {
    /// Of its row; 0 for a product that was added at run time.
    std::int64_t id = 0;
    /// Only where the form of the table counts purchases.
    int purchaseCount = 0;
    /// Only where the form of the table keeps it, for the shop.
    bool limitRestore = false;
};

/// By product name.
using StoredProducts = std::map<std::string, StoredProduct, std::less<>>;

/// Products that the app adds at run time are looked for before the rows, and are never stored. A failure of
/// the database is reported to the diagnostics, and looks like a product that is not there.
class ProductDatabase : public ProductRules {
public:
    /// What tells the forms of the table apart.
    struct Form {
        /// Makes the table if it is missing.
        std::string_view createTable;
        bool countsPurchases = false;
        bool keepsLimitRestore = false;
        /// Whether the products added at run time are among the store products.
        bool listsAddedStoreProducts = false;
    };

    /// Opens the database, which is closed again when the app exits.
    ProductDatabase(const StorageServices& services, Form form, StoredProducts added = {});
    ~ProductDatabase() override;

    /// Nothing for an empty name.
    [[nodiscard]] std::optional<StoredProduct> getProduct(std::string_view name) const;
    [[nodiscard]] std::optional<StoredProduct> getProductForId(std::string_view productId) const;
    /// The store identifiers, without empty ones.
    [[nodiscard]] std::vector<std::string> getIAPProductsList() const;
    /// Takes the place of the rows of its name for the rest of the run.
    void addNewProduct(StoredProduct product);

    /// One transaction that adds a row for each product, also where rows of its name are already there: the
    /// first row of a name is the one that counts.
    Status createDB(const StoredProducts& products);

protected:
    [[nodiscard]] const Form& form() const { return form_; }
    /// The product added at run time of that name, if any.
    [[nodiscard]] StoredProduct* added(std::string_view name);
    /// Writes its purchase count to its row.
    Status saveCount(const StoredProduct& product);

private:
    [[nodiscard]] std::optional<StoredProduct> firstRow(std::string_view column,
                                                        std::string_view value) const;

    Diagnostics& diagnostics_;
    Form form_;
    mutable Database database_;
    StoredProducts added_;
    Subscription exit_;
};

} // namespace mw::zm
