/*
 * Keeps the product catalogue in two places: a map of products added at run time, and rows of a
 * database table. Look-ups try the map first, then turn the first matching row back into a
 * product, parsing its credit lists on the way. The form given at construction decides which
 * optional columns are written, so one row type serves each version of the table. The table is
 * made in the constructor, before any look-up or write can need it.
 */
#include "zmlibrary/monetisation/shop/ProductDatabase.h"

#include "base/Json.h"
#include "engine/Engine.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/monetisation/shop/CreditLists.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/sql/Table.h"
#include "zmlibrary/storage/sql/ZMDB.h"

#include <fmt/format.h>

namespace mw::zm {
namespace {

/// The columns of every form of the table. Those that a form lacks stay unset, so they are never written.
struct ProductRow : Persistent {
    std::int64_t id = 0;
    /// Lists of credits, or null where a product has none.
    Json purchaseCredits;
    Json extraCredits;
    Json chargeCredits;
    std::optional<std::string> productId;
    bool consumable = false;
    bool disableAnalytics = false;
    std::string name;
    Field<int> purchaseCount;
    Field<bool> limitRestore;

    static constexpr std::string_view kTable = "product";
    static constexpr std::tuple kColumns{Column{"id", &ProductRow::id},
                                         Column{"purchaseCredits", &ProductRow::purchaseCredits},
                                         Column{"extraCredits", &ProductRow::extraCredits},
                                         Column{"chargeCredits", &ProductRow::chargeCredits},
                                         Column{"productId", &ProductRow::productId},
                                         Column{"consumable", &ProductRow::consumable},
                                         Column{"disableAnalytics", &ProductRow::disableAnalytics},
                                         Column{"name", &ProductRow::name},
                                         Column{"purchaseCount", &ProductRow::purchaseCount},
                                         Column{"limitRestore", &ProductRow::limitRestore}};
};

/// A product that grants nothing is stored as one without the list, which reads back the same.
Json listOrNull(const CreditAmounts& amounts) {
    return amounts.empty() ? Json() : toJson(amounts);
}

ProductRow rowOf(const std::string& name, const StoredProduct& product, const ProductDatabase::Form& form) {
    // An empty charge list is stored as a list, unlike the two granted ones. Null means that the
    // product has no price in credits, while an empty list means that it costs none.
    ProductRow row{.purchaseCredits = listOrNull(product.purchaseCredits),
                   .extraCredits = listOrNull(product.extraCredits),
                   .chargeCredits = product.chargeCredits ? toJson(*product.chargeCredits) : Json(),
                   .productId = product.productId,
                   .consumable = product.consumable,
                   .disableAnalytics = product.disableAnalytics,
                   .name = name};
    if (form.countsPurchases)
        row.purchaseCount = 0;
    if (form.keepsLimitRestore)
        row.limitRestore = product.limitRestore;
    return row;
}

// Null reads as an empty list, so the caller must look at the column itself where the two differ.
Result<CreditAmounts> listOf(const Json& column) {
    return column.is_null() ? CreditAmounts{} : parseCreditAmounts(column);
}

Result<StoredProduct> productOf(const ProductRow& row) {
    auto purchase = listOf(row.purchaseCredits);
    auto extra = listOf(row.extraCredits);
    auto charge = listOf(row.chargeCredits);
    // One damaged list refuses the whole product, so none is handed out with part of its credits
    // or its price missing.
    for (const auto* list : {&purchase, &extra, &charge})
        if (!*list)
            return Failure{fmt::format("ZMProductsDB :: Error :: the product '{}' is damaged: {}", row.name,
                                       list->error())};
    StoredProduct product{{.name = row.name,
                           .purchaseCredits = *std::move(purchase),
                           .extraCredits = *std::move(extra),
                           .productId = row.productId,
                           .consumable = row.consumable,
                           .disableAnalytics = row.disableAnalytics}};
    // A null column was parsed as an empty list above. Copying that would make a product without a
    // credit price free, so the field stays unset.
    if (!row.chargeCredits.is_null())
        product.chargeCredits = *std::move(charge);
    product.id = row.id;
    // A form without these columns leaves them unset, and the product then has the same defaults
    // as a new one.
    product.purchaseCount = row.purchaseCount.value_or(0);
    product.limitRestore = row.limitRestore.value_or(false);
    return product;
}

} // namespace

// The order of the members matters: the database is given the address of `diagnostics_`, which
// comes before it, and `exit_` comes last, so it is destroyed before the database that its
// listener closes.
ProductDatabase::ProductDatabase(const StorageServices& services, Form form, StoredProducts added)
    : ProductRules(services.credits), diagnostics_(services.engine.diagnostics()), form_(form),
      database_(ZMDB::path(services.engine.files()), {.diagnostics = &diagnostics_}),
      added_(std::move(added)),
      exit_(services.engine.events().listen<SystemEvent>([this](const SystemEvent& event) {
          if (event.type == SystemEvent::Type::Exit)
              database_.closeConnection();
      })) {
    // The key is what look-ups go by, so it overrides whatever name the product came with.
    for (auto& [name, product] : added_)
        product.name = name;
    // A failure reaches the diagnostics now, and every look-up finds nothing.
    std::ignore = database_.execute({std::string(form_.createTable)});
}

ProductDatabase::~ProductDatabase() = default;

std::optional<StoredProduct> ProductDatabase::getProduct(std::string_view name) const {
    if (name.empty())
        return std::nullopt;
    if (const auto found = added_.find(name); found != added_.end())
        return found->second;
    return firstRow("name", name);
}

std::optional<StoredProduct> ProductDatabase::getProductForId(std::string_view productId) const {
    if (productId.empty())
        return std::nullopt;
    // The map is keyed by name, so this walks it; if two added products share an identifier, the
    // first by name wins.
    for (const auto& [name, product] : added_)
        if (product.productId == productId)
            return product;
    return firstRow("productId", productId);
}

std::vector<std::string> ProductDatabase::getIAPProductsList() const {
    std::vector<std::string> identifiers;
    if (form_.listsAddedStoreProducts)
        for (const auto& [name, product] : added_)
            if (product.productId && !product.productId->empty())
                identifiers.push_back(*product.productId);
    // In SQL a comparison with null is never true, so rows without an identifier drop out as well.
    // The unchecked dereference below relies on that.
    const Sql stored{SqlBuilder::quoted("productId") + " <> ?", {""}};
    for (const ProductRow& row : Table<ProductRow>(database_).where(stored))
        identifiers.push_back(*row.productId);
    return identifiers;
}

void ProductDatabase::addNewProduct(StoredProduct product) {
    // A product that was looked up and changed still carries the id of its row; 0 marks that it
    // now stands for none.
    product.id = 0;
    added_.insert_or_assign(product.name, std::move(product));
}

Status ProductDatabase::createDB(const StoredProducts& products) {
    Table<ProductRow> table(database_);
    Transaction transaction(database_);
    // Rows take their name from the map's key, not from the product's own field.
    for (const auto& [name, product] : products)
        table.create(rowOf(name, product, form_), transaction);
    return transaction.commit();
}

// The pointer stays valid while other products are added, as a map doesn't move its entries;
// adding the same name again overwrites the product it points to.
StoredProduct* ProductDatabase::added(std::string_view name) {
    const auto found = added_.find(name);
    return found == added_.end() ? nullptr : &found->second;
}

// Goes by the row's id, since several rows may share a name. It writes the count as given, not an
// increment, and needs a form that has the column and a product that came from a row.
Status ProductDatabase::saveCount(const StoredProduct& product) {
    return database_.execute(SqlBuilder::update(ProductRow::kTable,
                                                {{"purchaseCount", product.purchaseCount}},
                                                Table<ProductRow>::equals(&ProductRow::id, product.id)));
}

std::optional<StoredProduct> ProductDatabase::firstRow(std::string_view column,
                                                       std::string_view value) const {
    const std::optional<ProductRow> row =
        Table<ProductRow>(database_).first(SqlBuilder::AND({{column, SqlValue(value)}}));
    if (!row)
        return std::nullopt;
    // A damaged row is reported and then looks like a missing product; a later row that also
    // matches is not tried.
    Result<StoredProduct> product = productOf(*row);
    if (!product) {
        diagnostics_.reportError(product.error());
        return std::nullopt;
    }
    return *std::move(product);
}

} // namespace mw::zm
