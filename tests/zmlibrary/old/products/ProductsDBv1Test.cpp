/*
 * Checks the first version of the product database: how it is found by name, what it counts as
 * owned, and where it looks products up. Providing the module just registers it; the first
 * require() builds it and creates its table. Ownership is not stored separately but read from the
 * credits a product grants, so the tests change credits and watch the answers change.
 */
#include "support/services/TestLibrary.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/monetisation/shop/ZMProductsDB.h"
#include "zmlibrary/old/products/ZMProductsDBv1.h"
#include "zmlibrary/storage/ZMCredits.h"
#include "zmlibrary/storage/sql/Database.h"
#include "zmlibrary/storage/sql/ZMDB.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using namespace mw::test;
using testing::ElementsAre;
using testing::IsEmpty;

class ProductsDBv1Test : public testing::Test {
protected:
    // Reads the column names straight from the game's database file, past the module under test.
    // SQLite returns no rows for a table that does not exist, so an empty list means that the
    // table has not been created.
    [[nodiscard]] std::vector<std::string> columns() {
        std::vector<std::string> names;
        Database database(ZMDB::path(game.engine().files()), {});
        for (const auto& row : database.nrows({"SELECT name FROM pragma_table_info('product')"}))
            names.push_back(*row.at("name").as<std::string>());
        return names;
    }

    // The local pointer ends with the call, so the returned reference relies on the module
    // registry keeping the instance alive.
    [[nodiscard]] ZMProductsDBv1& loaded() {
        ZMProductsDBv1::provide(game.services());
        const auto module = game.services().modules.require<ZMProductsDBv1>("zmlibrary.ZMProductsDB-v1");
        EXPECT_TRUE(module);
        return *module;
    }

    TestFolders folders;
    TestLibrary game{folders};
    ZMCredits& credits = game.services().credits;
};

TEST_F(ProductsDBv1Test, TheVersionedNameAloneServesTheFirstVersionAndOnlyWhenAskedFor) {
    ZMRequire& modules = game.services().modules;
    ZMProductsDBv1::provide(game.services());
    modules.provide<ProductDatabase>("zmlibrary.ZMProductsDB",
                                     [&] { return std::make_shared<ZMProductsDB>(game.services()); });
    EXPECT_THAT(columns(), IsEmpty());

    const auto first = modules.require<ZMProductsDBv1>("zmlibrary.ZMProductsDB-v1");
    ASSERT_TRUE(first);
    // The short name, without the library prefix, leads to the same instance.
    EXPECT_EQ(first, modules.require<ZMProductsDBv1>("ZMProductsDB-v1"));
    EXPECT_THAT(columns(), ElementsAre("id", "purchaseCredits", "chargeCredits", "productId", "consumable",
                                       "disableAnalytics", "name", "extraCredits", "limitRestore"));
    // The unversioned name gives the current database, which is not a ZMProductsDBv1, so the typed
    // request comes back empty.
    EXPECT_FALSE(modules.require<ZMProductsDBv1>("zmlibrary.ZMProductsDB"));
    EXPECT_TRUE(modules.require<ProductDatabase>("zmlibrary.ZMProductsDB-v2")) << "falls back to today's";
}

TEST_F(ProductsDBv1Test, WhatIsOwnedFollowsFromTheCreditsHeld) {
    ZMProductsDBv1& products = loaded();
    // Hat grants a credit that marks it as owned. Potion is consumable and grants extra credits,
    // so the two take different paths through the ownership checks.
    StoredProducts catalogue{
        {"Hat", {{.purchaseCredits = {{"hat", 1}}, .chargeCredits = CreditAmounts{{"coins", 5}}}}},
        {"Potion",
         {{.extraCredits = {{"potion", 2}},
           .chargeCredits = CreditAmounts{{"coins", 5}},
           .consumable = true}}},
    };
    catalogue["Potion"].limitRestore = true;
    ASSERT_TRUE(products.createDB(catalogue));
    const StoredProduct hat = *products.getProduct("Hat");
    const StoredProduct potion = *products.getProduct("Potion");
    EXPECT_TRUE(potion.limitRestore);
    EXPECT_EQ(potion.purchasedCreditsOfType("potion"), 2);
    EXPECT_FALSE(products.canBuyProductWithCredits(hat));

    credits.addCredits("coins", 10);
    EXPECT_TRUE(products.canBuyProductWithCredits(hat));
    products.buyProduct(hat);
    products.buyProduct(potion);
    // A store payment takes no coins: the 10 coins were already spent on the hat and the first
    // potion at 5 each. Both potions still grant 2 credits, which makes 4.
    products.buyProduct(potion, ProductRules::Payment::Store);
    EXPECT_THAT(
        (std::vector{credits.getCredits("coins"), credits.getCredits("hat"), credits.getCredits("potion")}),
        ElementsAre(0, 1, 4));
    EXPECT_TRUE(products.alreadyBoughtProduct(hat));
    EXPECT_EQ(products.getPurchaseCount(hat), 1);
    // A consumable does not count as bought, and its purchase count stays 0, although 4 potion
    // credits are held.
    EXPECT_FALSE(products.alreadyBoughtProduct(potion));
    EXPECT_EQ(products.getPurchaseCount(potion), 0);
    credits.setCredits("hat", -1);
    EXPECT_TRUE(products.alreadyBoughtProduct(hat)) << "any value but 0 is held";
}

TEST_F(ProductsDBv1Test, TheCatalogueComesBeforeTheTableAndItsStoreProductsAreNotListed) {
    ZMProductsDBv1& products = loaded();
    ASSERT_TRUE(products.createDB({{"Hat", {{.productId = "store.hat"}}}, {"Scarf", {{.productId = ""}}}}));
    // Same name as a product in the table. The added one wins the lookup by name and grants 3
    // hats, while the table row stays and its old identifier still resolves.
    products.addNewProduct({{.name = "Hat", .purchaseCredits = {{"hat", 3}}, .productId = "store.bighat"}});
    products.addNewProduct({{.name = "Boots", .productId = "store.boots"}});
    EXPECT_EQ(products.getProduct("Hat")->purchasedCreditsOfType("hat"), 3);
    EXPECT_EQ(products.getProductForId("store.boots")->name, "Boots");
    EXPECT_EQ(products.getProductForId("store.hat")->name, "Hat");
    // The list is read from the table, so the identifiers of the added Hat and Boots are left out
    // even though they can be looked up.
    EXPECT_THAT(products.getIAPProductsList(), ElementsAre("store.hat"));
}

} // namespace
} // namespace mw::zm
