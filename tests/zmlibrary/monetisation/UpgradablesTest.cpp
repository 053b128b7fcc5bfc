/*
 * Checks the two ways an item can gain levels: ZMUpgradable, which charges credits and stores the
 * level reached, and ZMUpgradableItems, which works the level out from the products already
 * bought. The fixture runs a whole test game over temporary folders and collects the names of
 * posted notifications. Calling launch() again builds a new game over the same folders, which is
 * how a test tells stored state from state held in memory.
 */
#include "base/Json.h"
#include "support/monetisation/TestMonetisation.h"
#include "zmlibrary/monetisation/shop/ZMUpgradableItems.h"
#include "zmlibrary/monetisation/shop/ZMUpgradables.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using namespace mw::test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using Prices = ZMUpgradable::PriceTable;

// ZMUpgradableItems is handed a game's own struct and reads its levels and their product names.
// The damage field plays no part in the lookup and comes back untouched with the level found.
struct Sword {
    struct Level {
        std::string product;
        int damage = 0;
    };
    std::vector<Level> levels;
};

class UpgradablesTest : public testing::Test {
protected:
    UpgradablesTest() {
        folders.addShippedResources();
        launch();
    }

    // Replaces any running game with a new one on the same folders. The listeners belong to the
    // game's services, so they have to be registered again on each launch. The names in posted are
    // not cleared.
    void launch() {
        game.emplace(folders, MonetisationConfig{.products = ZMProductsConfig{
                                                     {"Iron", {.purchaseCredits = {{"iron", 1}}}},
                                                     {"Steel", {.purchaseCredits = {{"steel", 1}}}},
                                                     {"Star", {.purchaseCredits = {{"star", 1}}}}}});
        for (const auto name :
             {kNotificationDidBuy, kNotificationDidNotBuy, ZMUpgradable::didUpgradeNotification})
            game->services()
                .notifications.registerListener(name, [this, name] { posted.emplace_back(name); })
                .detach();
    }

    // Each entry prices the step into its own level, so the first is empty: an item starts at
    // level 1. Level 2 costs 20 coins, level 3 costs 30 coins and 1 gem. The outer key is the
    // currency asked for, the inner list what is charged.
    ZMUpgradable::Config threeLevels() const {
        return {.levels = {{},
                           {.chargeCredits = Prices{{"coins", {{"coins", 20}}}}},
                           {.chargeCredits = Prices{{"coins", {{"coins", 30}, {"gems", 1}}}}}}};
    }

    [[nodiscard]] int credits(std::string_view name) const {
        return game->services().credits.wholeCredits(name);
    }

    // Declared before game, which is built on the folders and so must be destroyed first.
    TestFolders folders;
    std::optional<TestMonetisation> game;
    std::vector<std::string> posted;
};

TEST_F(UpgradablesTest, LevelsAreBoughtOneAtATimeUpToTheTopAndKept) {
    game->services().credits.addCredits("coins", 100);
    auto wand = std::make_unique<ZMUpgradable>(game->services(), "Wand", threeLevels());
    EXPECT_EQ(wand->getLevel(), 1);
    EXPECT_TRUE(wand->canUpgradeWithCurrency("coins"));
    EXPECT_FALSE(wand->canUpgradeWithCurrency("gold"));
    EXPECT_TRUE(wand->upgrade("coins"));
    EXPECT_THAT(posted,
                UnorderedElementsAre("ShopNotificationDidBuy", "kZMUpgradableDidUpgradeNotification"));
    EXPECT_EQ(wand->getLevel(), 2);

    EXPECT_FALSE(wand->canUpgradeWithCurrency("coins")) << "short of gems";
    // True does not mean that the level was bought. With no gem the wand stays at level 2, or the
    // next upgrade would already be refused at the top.
    EXPECT_TRUE(wand->upgrade("coins"));
    game->services().credits.addCredits("gems");
    EXPECT_TRUE(wand->upgrade("coins"));
    // 100 coins less 20 and 30 leave 50, so the attempt made without a gem charged nothing.
    EXPECT_THAT((std::vector{wand->getLevel(), credits("coins"), credits("gems")}), ElementsAre(3, 50, 0));

    posted.clear();
    EXPECT_FALSE(wand->canUpgradeWithCurrency("coins"));
    EXPECT_FALSE(wand->upgrade("coins"));
    EXPECT_THAT(posted, IsEmpty());
    // threeLevels() leaves disableAnalytics at its default, and no purchase is tracked. The next
    // test sets it to false and gets an event.
    EXPECT_THAT(game->tracker.eventsOf("ZM-Product"), IsEmpty());

    // The wand was built on services that launch() is about to destroy, so it goes first.
    wand.reset();
    launch();
    wand = std::make_unique<ZMUpgradable>(game->services(), "Wand", threeLevels());
    EXPECT_EQ(wand->getLevel(), 3);
    wand->resetLevel();
    EXPECT_EQ(wand->getLevel(), 1);
}

TEST_F(UpgradablesTest, ASharedPriceIsAskedForTheLevelBeingBoughtAndInformationFallsBack) {
    std::vector<int> asked;
    ZMUpgradable::Config config{
        .levels = {{.info = ZMUpgradable::fixedInfo({{"damage", 1}})},
                   {.info =
                        [](const ZMUpgradable&, int level) {
                            return Json{{"damage", level * 10}};
                        }}},
        .chargeCredits = [&asked](const ZMUpgradable&, std::string_view currency,
                                  int level) -> std::optional<UpgradePrice> {
            asked.push_back(level);
            return currency == "coins" ? std::optional(UpgradePrice{{"coins", level * 5}}) : std::nullopt;
        },
        .maxLevel = 4,
        .disableAnalytics = false};
    // maxLevel is 4 though two levels are listed: level 3 is valid and has empty information,
    // while level 5 has none at all.
    ZMUpgradable bow(game->services(), "Bow", config);
    EXPECT_EQ(bow.getLevelInfo(), R"({"damage": 1})"_json);
    EXPECT_EQ(bow.getNextLevelInfo(), R"({"damage": 20})"_json);
    EXPECT_EQ(bow.getInfoForLevel(3), Json::object());
    EXPECT_FALSE(bow.getInfoForLevel(5));

    game->services().credits.addCredits("coins", 10);
    EXPECT_TRUE(bow.upgrade("coins"));
    // One upgrade asks for the price once, and for level 2, the one being bought, not for the
    // current level 1. That price is 2 * 5 = 10 coins, all that was added, and the event below
    // carries the same 10.
    EXPECT_THAT(asked, ElementsAre(2));
    EXPECT_EQ(bow.getNextLevelPrice("coins"), (UpgradePrice{{"coins", 15}}));
    EXPECT_THAT(game->tracker.eventsOf("ZM-Product"),
                ElementsAre(EventHit{"ZM-Product", "coins", "Bow", 10}));

    // The shared information wins over the level's own: level 2 has a function that would have
    // given a damage of 20.
    config.info = ZMUpgradable::fixedInfo({{"shared", true}});
    EXPECT_EQ(ZMUpgradable(game->services(), "Arrow", config).getInfoForLevel(2), R"({"shared": true})"_json);
}

TEST_F(UpgradablesTest, AnItemIsAtTheHighestLevelWhoseProductIsBought) {
    // "Missing" is not in the catalogue. It still takes up a place, so Star is level 4 and
    // maxLevel is 4.
    const Sword sword{{{"Iron", 5}, {"Steel", 8}, {"Missing", 9}, {"Star", 12}}};
    const ZMProducts& products = game->services().products;
    const auto level = [&] { return ZMUpgradableItems::getCurrentLevelForItem(products, sword)->level; };
    EXPECT_EQ(level(), 1);
    game->services().shop.unlockProduct(*products.getProduct("Star"));
    // Star alone is enough: the highest bought product decides, even though Iron and Steel were
    // not bought.
    EXPECT_EQ(level(), 4);

    const auto item = ZMUpgradableItems::getItem(products, sword);
    EXPECT_EQ(item->level.damage, 12);
    EXPECT_EQ(item->maxLevel, 4);
    // The result points at the caller's sword instead of a copy, so the sword must outlive it.
    EXPECT_EQ(item->item, &sword);
    EXPECT_EQ(ZMUpgradableItems::getItemLevel(sword, 2)->level.damage, 8);
    EXPECT_FALSE(ZMUpgradableItems::getItemLevel(sword, 5));
    EXPECT_FALSE(ZMUpgradableItems::getItem(products, Sword{}));
}

} // namespace
} // namespace mw::zm
