/*
 * Checks a product catalogue kept in database rows: how rows are read, which of several matches
 * wins, and where purchases are counted. Products added at run time live in the ZMProductsDB
 * object and are looked up before the rows. Some tests write rows with plain SQL to the same
 * database file, to see how data from elsewhere is read.
 */
#include "support/storage/TestStorage.h"
#include "zmlibrary/monetisation/shop/ZMProductsDB.h"
#include "zmlibrary/storage/ZMCredits.h"
#include "zmlibrary/storage/sql/ZMDB.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using namespace mw::test;
using testing::ElementsAre;
using testing::HasSubstr;

// Three ways to pay: Gems has no charge and is sold by the store, Cloak costs 30 gems, and Badge
// has a charge list that is present but empty, which makes it free.
StoredProducts catalogue() {
    return {
        {"Gems", {{.purchaseCredits = {{"gems", 50}}, .productId = "store.gems", .consumable = true}}},
        {"Cloak",
         {{.purchaseCredits = {{"cloak", 1}},
           .extraCredits = {{"stars", 2}},
           .chargeCredits = CreditAmounts{{"gems", 30}}}}},
        {"Badge", {{.chargeCredits = CreditAmounts{}}}},
    };
}

class ProductsDBTest : public testing::Test {
protected:
    [[nodiscard]] std::filesystem::path database() { return ZMDB::path(game->engine().files()); }
    [[nodiscard]] double credits(std::string_view name) const {
        return game->services().credits.getCredits(name);
    }

    TestFolders folders;
    std::optional<TestStorage> game{std::in_place, folders};
    std::optional<ZMProductsDB> products{std::in_place, game->services()};
};

TEST_F(ProductsDBTest, EachRowCountsItsPurchasesAcrossRestarts) {
    ASSERT_TRUE(products->createDB(catalogue()));
    std::optional<StoredProduct> gems = products->getProduct("Gems");
    ASSERT_TRUE(gems);
    EXPECT_THAT(gems->purchaseCredits, ElementsAre(testing::Field(&CreditAmount::quantity, 50)));
    EXPECT_FALSE(gems->chargeCredits);
    EXPECT_TRUE(gems->consumable);

    // Two purchases give 100 gems and Cloak takes 30, leaving 70. That would still cover a second
    // Cloak, so the refusal below comes from its being owned and not consumable.
    ASSERT_TRUE(products->buyProduct(*gems, ProductRules::Payment::Store));
    ASSERT_TRUE(products->buyProduct(*gems, ProductRules::Payment::Store));
    std::optional<StoredProduct> cloak = products->getProduct("Cloak");
    EXPECT_TRUE(products->canBuyProductWithCredits(*cloak));
    ASSERT_TRUE(products->buyProduct(*cloak));
    EXPECT_EQ(products->getPurchaseCount(*cloak), 1);
    EXPECT_TRUE(products->alreadyBoughtProduct(*cloak));
    EXPECT_FALSE(products->canBuyProductWithCredits(*cloak));

    game->engine().exit();
    // The catalogue uses the services of the game, so it has to go before the game is replaced.
    products.reset();
    game.emplace(folders);
    products.emplace(game->services());
    EXPECT_EQ(products->getPurchaseCount(*products->getProduct("Gems")), 2);
    EXPECT_EQ(products->getPurchaseCount(*products->getProduct("Cloak")), 1);
    EXPECT_THAT((std::vector{credits("gems"), credits("cloak"), credits("stars")}), ElementsAre(70, 1, 2));
}

TEST_F(ProductsDBTest, CreatingTwiceDoublesTheRowsAndTheFirstCounts) {
    ASSERT_TRUE(products->createDB(catalogue()));
    const std::int64_t first = products->getProduct("Gems")->id;
    ASSERT_TRUE(products->createDB(catalogue()));
    EXPECT_EQ(products->getProduct("Gems")->id, first);
    EXPECT_EQ(products->getProductForId("store.gems")->id, first);

    // The list puts the run-time product first and repeats store.gems for its doubled row. Cloak,
    // Badge and the row with a NULL id are left out.
    runSql(database(), "INSERT INTO product (name, productId) VALUES ('Blank', ''), ('Nameless', NULL)");
    products->addNewProduct({{.name = "Sale", .productId = "store.sale"}});
    EXPECT_THAT(products->getIAPProductsList(), ElementsAre("store.sale", "store.gems", "store.gems"));
    EXPECT_FALSE(products->getProduct(""));
    EXPECT_FALSE(products->getProductForId(""));
}

TEST_F(ProductsDBTest, AProductAddedAtRunTimeComesFirstAndIsNeverStored) {
    ASSERT_TRUE(products->createDB(catalogue()));
    // This hides the stored row of the same name, so 500 gems are found instead of 50, and the
    // purchase is counted in the object alone. A new object over the same database finds the row
    // again, with a count of 0.
    products->addNewProduct({{.name = "Gems", .purchaseCredits = {{"gems", 500}}}});
    std::optional<StoredProduct> gems = products->getProduct("Gems");
    EXPECT_EQ(gems->purchasedCreditsOfType("gems"), 500);
    ASSERT_TRUE(products->buyProduct(*gems, ProductRules::Payment::Store));
    EXPECT_EQ(products->getPurchaseCount(*products->getProduct("Gems")), 1);

    products.emplace(game->services());
    EXPECT_EQ(products->getProduct("Gems")->purchasedCreditsOfType("gems"), 50);
    EXPECT_EQ(products->getPurchaseCount(*products->getProduct("Gems")), 0);
}

TEST_F(ProductsDBTest, WhatGrantsNothingCountsAsBoughtWhetherOrNotItWasBought) {
    ASSERT_TRUE(products->createDB(catalogue()));
    // With nothing granted there is no credit that could be missing, so Badge counts as owned
    // before any purchase. Its empty charge list is covered by any balance, whereas Gems, which
    // has no charge list, can't be paid with credits at all.
    const StoredProduct badge = *products->getProduct("Badge");
    EXPECT_TRUE(products->alreadyBoughtProduct(badge));
    EXPECT_FALSE(products->canBuyProductWithCredits(badge));
    EXPECT_TRUE(products->hasEnoughChargedCredits(badge));
    EXPECT_FALSE(products->hasEnoughChargedCredits(*products->getProduct("Gems")));
    EXPECT_EQ(products->getProduct("Gems")->quantityChargeCredit("gems"), std::nullopt);
}

TEST_F(ProductsDBTest, RowsWrittenByOthersAreReadAsTheyMeantAndNamesChangeNoStatement) {
    runSql(database(), R"(INSERT INTO product (name, consumable, disableAnalytics, purchaseCredits) VALUES
        ('Loud', 'TRUE', 'True', '[{"name": "gems", "quantity": 1}]'),
        ('Vague', 'yes', 'no', '{}'),
        ('Broken', 'true', 'false', '[{"name": "gems"}]'))");
    // Flags are read whatever the case of their letters, but a word such as yes is not true. An
    // object where a list of credits belongs reads as no credits.
    EXPECT_TRUE(products->getProduct("Loud")->consumable);
    EXPECT_TRUE(products->getProduct("Loud")->disableAnalytics);
    EXPECT_FALSE(products->getProduct("Vague")->consumable);
    EXPECT_TRUE(products->getProduct("Vague")->purchaseCredits.empty());

    // A credit without its quantity spoils that row alone: it is reported and not returned, while
    // Loud can still be read.
    EXPECT_FALSE(products->getProduct("Broken"));
    EXPECT_THAT(game->errorHits, ElementsAre(HasSubstr("'Broken' is damaged")));
    // Quotes in a name are matched as text; the last check shows that the table and its rows are
    // still there.
    for (const char* name : {"Loud' OR '1'='1", "x'); DROP TABLE product; --"})
        EXPECT_FALSE(products->getProduct(name)) << name;
    EXPECT_TRUE(products->getProduct("Loud"));
}

} // namespace
} // namespace mw::zm
