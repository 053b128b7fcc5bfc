#include "game/Managers/EquipmentShopManager/EquipmentShopManager.h"

#include "game/Character/Character.h"
#include "game/Character/Characters.h"
#include "game/ZMConfig/Products.h"
#include "support/monetisation/TestMonetisation.h"

#include <gmock/gmock.h>

namespace mw::game {
namespace {

class EquipmentShopManagerTest : public testing::Test {
protected:
    EquipmentShopManagerTest() {
        folders.addShippedResources();
        restart();
    }

    /// The store sells one set only.
    void restart() {
        shop.reset();
        const zm::Product star{.purchaseCredits = {{std::string(kCreditAvatarSetStar), 1}},
                               .productId = "star"};
        device.emplace(folders, zm::MonetisationConfig{.products = zm::ZMProductsConfig{
                                                           {std::string(kProductAvatarSetStar), star}}});
        shop.emplace(device->services());
    }

    [[nodiscard]] EquipmentGroup& group(std::string_view category, std::string_view name) {
        EquipmentGroup* found = shop->getEquipmentByCategoryName(category, name);
        return found ? *found : throw Error("no such group");
    }

    [[nodiscard]] std::vector<std::string> shown(std::string_view category) {
        std::vector<std::string> names;
        for (const EquipmentGroup* each : shop->shownGroups(category))
            names.push_back(each->getName());
        return names;
    }

    test::TestFolders folders;
    std::optional<test::TestMonetisation> device;
    std::optional<EquipmentShopManager> shop;
};

TEST_F(EquipmentShopManagerTest, ShowsWhatIsFreeOrForSale) {
    EXPECT_THAT(shown("hat"), testing::ElementsAre("none", "ribbon", "witchcute", "set_star"));
    EXPECT_FALSE(group("hat", "none").isNew());
    EXPECT_TRUE(group("hat", "set_star").isLocked());
    EXPECT_TRUE(group("hat", "set_merlin").isLocked()) << "although the store does not know its product";
    EXPECT_EQ(shop->getEquipmentByCategoryName("hat", "teapot"), nullptr);
    EXPECT_THAT(shown("teapots"), testing::IsEmpty());
}

TEST_F(EquipmentShopManagerTest, UnlocksAndClearedMarksOutlastAKill) {
    int cleared = 0;
    Subscription counting = shop->events.onNewMarkCleared.connect([&] { ++cleared; });
    shop->markCategorySeen("hat");
    group("hat", "ribbon").markNew();
    EXPECT_EQ(cleared, 3);
    EXPECT_FALSE(shop->categoryHasNewEquipments("neck"));
    group("neck", "scarf").unlock();
    counting.reset();

    restart();
    EXPECT_FALSE(shop->categoryHasNewEquipments("hat"));
    EXPECT_TRUE(shop->categoryHasNewEquipments("neck"));
    EXPECT_TRUE(group("hat", "flower").isNew()) << "it was hidden when the hats were seen";
}

TEST_F(EquipmentShopManagerTest, APurchaseUnlocksEveryGroupOfItsProductEvenAfterTheirSaveIsLost) {
    std::vector<std::string> announced;
    Subscription listening = shop->events.onUnlocked.connect(
        [&](const EquipmentGroup& unlocked) { announced.push_back(unlocked.getCategory()); });
    group("hat", "set_star").buyUnlock();
    EXPECT_THAT(announced, testing::UnorderedElementsAre("hair", "hat", "top", "socks", "special"));
    listening.reset();

    std::filesystem::remove(folders.documents.path() / EquipmentShopManager::kSaveFile);
    restart();
    EXPECT_FALSE(group("special", "set_star").isLocked());
    EXPECT_TRUE(group("special", "set_harry").isLocked());
}

TEST_F(EquipmentShopManagerTest, ASetIsEquippedWithItsLastPieceAndAChoiceWithAnyVariant) {
    Characters characters(device->services());
    Character lily(characters);
    const int blueRibbon = group("hat", "ribbon").getEquipments().at(6).equipmentId;
    EXPECT_FALSE(group("hat", "ribbon").isEquipped(lily));
    ASSERT_TRUE(lily.saveEquipment(blueRibbon));
    EXPECT_EQ(group("hat", "ribbon").equippedVariant(lily), blueRibbon);

    for (const ShopEquipment& piece : group("special", "set_star").getEquipments()) {
        EXPECT_FALSE(group("special", "set_star").isEquipped(lily));
        ASSERT_TRUE(lily.saveEquipment(piece.equipmentId));
    }
    EXPECT_TRUE(group("special", "set_star").isEquipped(lily));
}

} // namespace
} // namespace mw::game
