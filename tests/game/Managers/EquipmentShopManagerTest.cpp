/*
 * Checks which garment groups the shop shows, how they are unlocked, marked as new and worn, and
 * what of this outlasts a restart. The wardrobe is replaced by a handful of garments, and the shop
 * is rebuilt over the same folders to stand for a new start. Unlocks and marks are in the shop's
 * own save, while a purchase can also be recovered without that save.
 */
#include "game/Managers/EquipmentShopManager/EquipmentShopManager.h"

#include "game/Character/Character.h"
#include "game/Character/Characters.h"
#include "game/ZMConfig/Products.h"
#include "support/game/StoryFiles.h"
#include "support/monetisation/TestMonetisation.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <gmock/gmock.h>

namespace mw::game {
namespace {

/// A wardrobe of the tests' own, so that the game's garments can change beneath them: one of each kind of
/// lock, and a set sold with pieces in two categories.
constexpr std::string_view kGarments = R"sql(
DELETE FROM garment;
DELETE FROM outfit;
INSERT INTO garment VALUES
  (200, 'hat', 'none', NULL, NULL, NULL),
  (201, 'hat', 'ribbon', 'icon_hat_ribbon', 'cloth', NULL),
  (203, 'hat', 'flower', 'icon_hat_flower', 'cloth', 'story'),
  (250, 'hat', 'set_merlin', 'icon_hat_set_merlin', NULL, 'kProductAvatarSetMerlin'),
  (251, 'hat', 'set_star', 'icon_hat_set_star', NULL, 'kProductAvatarSetStar'),
  (300, 'neck', 'none', NULL, NULL, NULL),
  (304, 'neck', 'scarf', 'icon_neck_scarf', 'cloth', 'story'),
  (452, 'top', 'set_star', 'icon_upper_set_star', NULL, 'kProductAvatarSetStar'),
  (800, 'special', 'set_harry', 'icon_set_harry', NULL, 'kProductAvatarSetHarry'),
  (802, 'special', 'set_star', 'icon_set_star', NULL, 'kProductAvatarSetStar');
INSERT INTO outfit VALUES
  (802, 'hat', 'set_star'),
  (802, 'top', 'set_star');
)sql";

class EquipmentShopManagerTest : public testing::Test {
protected:
    EquipmentShopManagerTest() {
        // The garments have to be in place before restart() builds a shop that reads them.
        test::shipWardrobe(folders.resources.path(), std::string(kGarments));
        folders.addShippedResources();
        restart();
    }

    /// The store sells one set only.
    void restart() {
        // The shop uses the services of the device, so it goes before emplace() replaces that.
        // Groups and subscriptions taken from the old shop must not be used afterwards.
        shop.reset();
        // The product grants one credit, which is what the shop can find again when its own save
        // is lost. The set_merlin and set_harry garments name products that are missing here, so
        // they are not for sale.
        const zm::Product star{.purchaseCredits = {{std::string(kCreditAvatarSetStar), 1}},
                               .productId = "star"};
        device.emplace(folders, zm::MonetisationConfig{.products = zm::ZMProductsConfig{
                                                           {std::string(kProductAvatarSetStar), star}}});
        shop.emplace(device->services());
    }

    // A wrong name fails the test with an error instead of a null pointer being followed. The
    // group belongs to the current shop, so tests fetch it anew after each restart.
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
    // The flower is left out because the story has yet to unlock it, and set_merlin because its
    // product can't be bought. The set_star hat is locked too, but it is shown since the store
    // sells it.
    EXPECT_THAT(shown("hat"), testing::ElementsAre("none", "ribbon", "set_star"));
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
    // Two events come of the two calls together. After the restart no hat on show is new, so
    // markNew() on the ribbon has not brought its mark back.
    EXPECT_EQ(cleared, 2);
    // The scarf is the one new thing among the neck garments, and while the story holds it back it
    // does not count. Unlocked, it does.
    EXPECT_FALSE(shop->categoryHasNewEquipments("neck"));
    group("neck", "scarf").unlock();
    counting.reset();

    restart();
    EXPECT_FALSE(shop->categoryHasNewEquipments("hat"));
    EXPECT_TRUE(shop->categoryHasNewEquipments("neck"));
    EXPECT_TRUE(group("hat", "flower").isNew()) << "it was hidden when the hats were seen";
}

/// Another program holds the save as the story unlocks a garment, or puts an older copy of the save in its
/// place: the unlock is told while it waits, and kept by the next chance to write it.
TEST_F(EquipmentShopManagerTest, AnUnlockThatIsNotWrittenIsToldAndKeptAtTheNextChance) {
    namespace fs = std::filesystem;
    const fs::path file = folders.documents.path() / EquipmentShopManager::kSaveFile;
    const fs::path older = folders.documents.path() / "older";
    // Asks for the device on each call, as restart() puts a new one in its place.
    const auto troubles = [&] { return device->services().databases.troubles(); };
    // Copied before the scarf is unlocked, so this copy knows nothing of it.
    fs::copy_file(file, older);
    {
        zm::Database other(file, {});
        // The exclusive lock keeps the shop from writing, so the unlock stays in memory and one
        // trouble is reported. The lock ends with the scope, when the other connection closes.
        ASSERT_TRUE(other.execute({"begin exclusive"}));
        group("neck", "scarf").unlock();
        EXPECT_FALSE(group("neck", "scarf").isLocked());
        ASSERT_EQ(troubles().size(), 1U);
        EXPECT_EQ(troubles()[0].kind, zm::SaveTrouble::Kind::NotSaving);
        EXPECT_EQ(troubles()[0].name, EquipmentShopManager::kSaveFile);
    }
    // Suspending is the next chance to write, and the lock is gone by now.
    device->engine().suspend();
    EXPECT_FALSE(device->services().databases.isNotSaving(EquipmentShopManager::kSaveFile));
    restart();
    EXPECT_FALSE(group("neck", "scarf").isLocked()) << "kept on suspend";

    // The file that the game has open is no longer the save.
    fs::rename(older, file);
    group("hat", "flower").unlock();
    EXPECT_THAT(troubles(), testing::IsEmpty()) << "a copy put in place is nothing to tell";
    restart();
    EXPECT_FALSE(group("hat", "flower").isLocked()) << "written into the file that is gone";
    // The older copy had the scarf locked, so writing the flower by itself would not be enough:
    // the scarf's unlock has to be carried over as well.
    EXPECT_FALSE(group("neck", "scarf").isLocked()) << "missing from the older copy";
}

TEST_F(EquipmentShopManagerTest, APurchaseUnlocksEveryGroupOfItsProductEvenAfterTheirSaveIsLost) {
    std::vector<std::string> announced;
    Subscription listening = shop->events.onUnlocked.connect(
        [&](const EquipmentGroup& unlocked) { announced.push_back(unlocked.getCategory()); });
    group("hat", "set_star").buyUnlock();
    // One purchase opens the groups that share its product, across three categories, and each is
    // announced once.
    EXPECT_THAT(announced, testing::UnorderedElementsAre("hat", "top", "special"));
    listening.reset();

    // With the unlocks gone, the set can be open again only through the credit that the purchase
    // granted. The set_harry group, which was not bought, stays locked.
    std::filesystem::remove(folders.documents.path() / EquipmentShopManager::kSaveFile);
    restart();
    EXPECT_FALSE(group("special", "set_star").isLocked());
    EXPECT_TRUE(group("special", "set_harry").isLocked());
}

TEST_F(EquipmentShopManagerTest, ASetIsEquippedWithItsLastPieceAndAChoiceWithAnyVariant) {
    Characters characters(device->services());
    Character lily(characters);
    // One variant out of several; at() throws if the ribbon has fewer than seven.
    const int blueRibbon = group("hat", "ribbon").getEquipments().at(6).equipmentId;
    EXPECT_FALSE(group("hat", "ribbon").isEquipped(lily));
    ASSERT_TRUE(lily.saveEquipment(blueRibbon));
    // For a group of variants, wearing a single one is enough, and the group can name which it is.
    EXPECT_EQ(group("hat", "ribbon").equippedVariant(lily), blueRibbon);

    for (const ShopEquipment& piece : group("special", "set_star").getEquipments()) {
        // Checked before each piece is put on, so a set that counts as worn after its first piece
        // fails at the second. Only with the last piece saved does the whole count as worn.
        EXPECT_FALSE(group("special", "set_star").isEquipped(lily));
        ASSERT_TRUE(lily.saveEquipment(piece.equipmentId));
    }
    EXPECT_TRUE(group("special", "set_star").isEquipped(lily));
}

} // namespace
} // namespace mw::game
