/*
 * Checks the shop from the call to the credits, counts, notifications and tracker events that
 * follow, and then an allowance that refills with time. The shop fixture can launch again over the
 * same saves without a proper exit, which stands for a kill, and its list of posted notifications
 * runs on across launches. Two longer tests look at saving: one copies the save folder in the
 * middle of a purchase and starts from each copy, the other locks the database while purchases go
 * on. The allowance tests set the wall clock themselves.
 */
#include "base/Json.h"
#include "engine/time/WallClock.h"
#include "support/base/AbsurdClocks.h"
#include "support/monetisation/TestMonetisation.h"
#include "zmlibrary/monetisation/shop/ZMTrialsManager.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/storage/sql/Database.h"

#include <gmock/gmock.h>

#include <cmath>

namespace mw::zm {
namespace {

using namespace mw::test;
using testing::ElementsAre;
using testing::IsEmpty;

// The overlaps matter: Gown also grants the one credit of NoAds, Seeds is paid with the coins that
// Coins grants, and Gift costs and grants nothing.
ZMProductsConfig catalogue() {
    return {
        {"NoAds", {.purchaseCredits = {{"noAds", 1}}, .productId = "store.noads"}},
        {"Gown", {.purchaseCredits = {{"gown", 1}, {"noAds", 1}}, .productId = "store.gown"}},
        {"Coins", {.purchaseCredits = {{"coins", 30}}, .productId = "store.coins", .consumable = true}},
        {"Seeds",
         {.purchaseCredits = {{"seeds", 3}},
          .extraCredits = {{"stars", 1}},
          .chargeCredits = CreditAmounts{{"coins", 20}},
          .consumable = true}},
        {"Gift", {.chargeCredits = CreditAmounts{}}},
    };
}

class ShopTest : public testing::Test {
protected:
    ShopTest() {
        folders.addShippedResources();
        launch();
    }

    // The listeners belong to the new game, so they are registered at every launch, and they are
    // detached because no handle is kept. Each entry is the notification's name without its
    // 16-letter prefix, the 1 being the literal's closing zero, then the product or a dash when
    // there is none: DidBuy Coins.
    void launch() {
        game.emplace(folders, MonetisationConfig{.products = catalogue()});
        for (const auto name : {kNotificationDidBuy, kNotificationDidNotBuy, kNotificationProductNotAvailable,
                                kNotificationDidSell, kNotificationDidRefund})
            game->services()
                .notifications
                .registerListener(name,
                                  [this, name](const Product* bought) {
                                      posted.push_back(
                                          std::string(name.substr(std::size("ShopNotification") - 1)) + " " +
                                          (bought ? bought->name : "-"));
                                  })
                .detach();
    }

    ZMShop& shop() { return game->services().shop; }
    const Product* product(std::string_view name) { return game->services().products.getProduct(name); }
    double credits(std::string_view name) { return game->services().credits.getCredits(name); }
    // The first wait lets the alert open so that its button can be found, the second lets the
    // answer take effect.
    void answer(std::string_view button) {
        game->wait(500ms);
        game->tapText(button);
        game->wait(500ms);
    }

    TestFolders folders;
    std::optional<TestMonetisation> game;
    std::vector<std::string> posted;
};

TEST_F(ShopTest, AStoreProductIsGrantedAtOnceAndSurvivesAKill) {
    shop().buy(product("Coins"));
    shop().buy(product("Coins"));
    EXPECT_THAT(posted, ElementsAre("DidBuy Coins", "DidBuy Coins"));
    EXPECT_THAT(game->tracker.eventsOf("ZM-Product"), IsEmpty());
    launch();
    EXPECT_EQ(credits("coins"), 60);
    EXPECT_EQ(game->services().products.getPurchaseCount(*product("Coins")), 2);
}

TEST_F(ShopTest, WhatIsOwnedIsNotSoldAgain) {
    // Gown brings noAds, so NoAds then counts as owned although it was never bought itself. Gift
    // can be had once: here a product that grants nothing is judged by its purchases, unlike in
    // ZMProductsDB.
    for (const char* name : {"Gown", "NoAds", "Gift", "Gift"})
        shop().buy(product(name));
    EXPECT_THAT(posted, ElementsAre("DidBuy Gown", "DidNotBuy NoAds", "DidBuy Gift", "DidNotBuy Gift"));
    EXPECT_EQ(credits("noAds"), 1);
    EXPECT_THAT(game->tracker.eventsOf("ZM-Product"), ElementsAre(EventHit{"ZM-Product", "Free", "Gift", 0}));
    game->wait(500ms);
    EXPECT_TRUE(game->findText("Already yours"));
}

TEST_F(ShopTest, CreditsBuyOnlyWhatTheyCover) {
    // Unlocking grants the 30 coins without a DidBuy. The first Seeds leaves 10, which doesn't
    // cover the 20 of a second.
    shop().unlockProduct(*product("Coins"));
    shop().buy(product("Seeds"));
    shop().buy(product("Seeds"));
    EXPECT_THAT(posted, ElementsAre("DidBuy Seeds", "DidNotBuy Seeds"));
    EXPECT_THAT((std::vector{credits("coins"), credits("seeds"), credits("stars")}), ElementsAre(10, 3, 1));
    EXPECT_THAT(game->tracker.eventsOf("ZM-Product"),
                ElementsAre(EventHit{"ZM-Product", "coins", "Seeds", 20}));
}

TEST_F(ShopTest, APlayerWhoIsShortIsOfferedTheStoreProduct) {
    const ShortfallOffer coins{.offerIAP = "Coins", .offerMSG = "More coins?"};
    shop().buy(product("Seeds"), {.offer = coins});
    // Going back drops the offer without a notification or an event, whereas the Later button
    // counts as a refusal of Coins.
    game->back();
    EXPECT_THAT(posted, IsEmpty());
    shop().buy(product("Seeds"), {.offer = coins});
    answer("Later");

    // This way the player is asked twice, first whether to see the offer and then the offer
    // itself. Accepting buys Coins; Seeds is not bought along with it.
    shop().displayCreditsOffer(*product("Seeds"), {}, coins);
    answer("Yes, please");
    EXPECT_TRUE(game->findText("More coins?"));
    game->keepShot("shop-offer");
    answer("Yes, please");
    EXPECT_THAT(posted, ElementsAre("DidNotBuy Coins", "DidBuy Coins"));
    EXPECT_THAT(game->tracker.eventsOf("ZM-IAP Offer"),
                ElementsAre(EventHit{"ZM-IAP Offer", "Refused", "Coins"},
                            EventHit{"ZM-IAP Offer", "Accepted", "Coins"}));
}

TEST_F(ShopTest, WhatIsNotAvailableIsPostedWhenItsAlertCloses) {
    // An unknown name gives a null product, which the shop accepts and reports as a dash. Seeds
    // exists but has no store id, so asking for it as a store purchase ends the same way, and no
    // coins are charged.
    shop().buy(product("Nothing"));
    EXPECT_THAT(posted, IsEmpty());
    answer("OK");
    shop().buy(product("Seeds"), {.isIAP = true});
    game->back();
    game->wait(500ms);
    EXPECT_THAT(posted, ElementsAre("ProductNotAvailable -", "ProductNotAvailable Seeds"));
    EXPECT_EQ(credits("seeds"), 0);
}

TEST_F(ShopTest, ASaleLeavesTheBonusARefundTakesItAndNeitherTakesWhatIsSpent) {
    const Product& seeds = *product("Seeds");
    // Three unlocks give 9 seeds and 3 stars. The sale returns 20 coins for 3 seeds, and the
    // refund does the same but also takes a star: 40 coins, 3 seeds, 2 stars. With one seed spent,
    // 2 are left, fewer than a purchase granted, so the last two calls change and post nothing.
    for (int times = 0; times < 3; ++times)
        shop().unlockProduct(seeds);
    shop().sellWithCredits(seeds);
    shop().refundWithCredits(seeds);
    game->services().credits.removeCredits("seeds");
    shop().sellWithCredits(seeds);
    shop().refundWithCredits(seeds);
    EXPECT_THAT(posted, ElementsAre("DidSell Seeds", "DidRefund Seeds"));
    EXPECT_THAT((std::vector{credits("coins"), credits("seeds"), credits("stars")}), ElementsAre(40, 2, 2));
}

TEST_F(ShopTest, AProductThatIsReplacedStaysValidForWhoeverHoldsIt) {
    // Holders keep plain pointers to products, so a replaced one must stay alive. It can no longer
    // be looked up by name or store id, but its 30 coins can still be read.
    const Product* const old = product("Coins");
    const Product& added =
        game->services().products.addNewProduct({.name = "Coins", .productId = "store.more"});
    EXPECT_EQ(product("Coins"), &added);
    EXPECT_EQ(game->services().products.getProductForId("store.coins"), nullptr);
    EXPECT_EQ(old->purchasedCreditsOfType("coins"), 30);
}

/// The saves as a kill leaves them, at each moment that a credit of the purchase is announced and once it
/// is done: the next start shows the purchase whole, credits and count, or not at all.
TEST_F(ShopTest, APurchaseIsKeptWholeByAKillAtAnyOfItsWrites) {
    namespace fs = std::filesystem;
    struct Case {
        const char* product;
        /// The credit that it grants, and how much of it.
        const char* credit;
        int granted;
    };
    for (const auto& [name, credit, granted] : {Case{"Gown", "gown", 1}, Case{"Coins", "coins", 30}}) {
        SCOPED_TRACE(name);
        const ScratchFolder kills;
        int kill = 0;
        // Copies the saves as they are on disk at this instant, while the game still runs, into
        // folders numbered from 1.
        const auto keep = [&] {
            fs::copy(folders.documents.path(), kills.path() / std::to_string(++kill),
                     fs::copy_options::recursive);
        };
        std::vector<Subscription> watching;
        for (const char* announced : {credit, "noAds"})
            watching.push_back(game->services().notifications.registerListener(
                ZMCredits::changes(announced), [&](const CreditChange&) { keep(); }));
        const double before = credits(credit);
        const int bought = game->services().products.getPurchaseCount(*product(name));
        shop().buy(product(name), {.isIAP = true});
        keep();
        // The subscriptions belong to the game that the loop below destroys, and kill has to stay
        // at its final number.
        watching.clear();
        const ScratchFolder whole;
        fs::copy(folders.documents.path(), whole.path() / "saves", fs::copy_options::recursive);

        for (int at = 1; at <= kill; ++at) {
            SCOPED_TRACE(at);
            // The game has to let go of its files before they are swapped for a copy.
            game.reset();
            fs::remove_all(folders.documents.path());
            fs::copy(kills.path() / std::to_string(at), folders.documents.path(),
                     fs::copy_options::recursive);
            launch();
            const int count = game->services().products.getPurchaseCount(*product(name));
            // Even the earliest copy must hold the purchase: by the time a credit is announced,
            // the credits and the note of their purchase are already on disk. The start then
            // settles that note, so none is left.
            EXPECT_EQ(count, bought + 1) << "the credits were granted without their count";
            EXPECT_EQ(credits(credit), before + granted);
            if (std::string_view(name) == "Gown") {
                EXPECT_EQ(credits("noAds"), 1);
            }
            EXPECT_THAT(game->services().credits.unsettledPurchases(), IsEmpty());
        }
        // Puts back the state after the finished purchase, so that the next case starts from it
        // and not from the last copy.
        game.reset();
        fs::remove_all(folders.documents.path());
        fs::copy(whole.path() / "saves", folders.documents.path(), fs::copy_options::recursive);
        launch();
    }
    // A consumable bought again after such a start is counted and granted once more.
    shop().buy(product("Coins"));
    EXPECT_EQ(game->services().products.getPurchaseCount(*product("Coins")), 2);
    EXPECT_EQ(credits("coins"), 60);
}

/// Another program holds the store through two purchases, as a backup may: each is counted from the note
/// beside its credits while its books wait, and the books are written with the next save that works, in the
/// same run.
TEST_F(ShopTest, PurchasesWhoseCreditsWaitAreCountedAndBookedWithTheNextSaveThatWorks) {
    const auto books = [&] {
        const Json kept = game->services().tableToDisk.read("ZMProductsFile.json");
        return kept.is_object() ? kept.value("Coins", Json::object()) : Json::object();
    };
    {
        // The exclusive transaction keeps the game from writing to the store until this connection
        // closes at the end of the block. Meanwhile count and credits must be right in memory,
        // although isSaved() is false.
        Database other(folders.documents.path() / "tables.db", {});
        ASSERT_TRUE(other.execute({"begin exclusive"}));
        for (const int bought : {1, 2}) {
            SCOPED_TRACE(bought);
            shop().buy(product("Coins"));
            EXPECT_EQ(game->services().products.getPurchaseCount(*product("Coins")), bought);
            EXPECT_EQ(credits("coins"), 30 * bought);
        }
        EXPECT_FALSE(game->services().credits.isSaved());
    }
    // Any save will do, even of an unrelated setting: the waiting credits go with it, and the
    // books follow from their notes.
    ASSERT_TRUE(game->services().settings.write("Music", true));
    EXPECT_TRUE(game->services().credits.isSaved()) << "the credits waited for the next save that works";
    EXPECT_EQ(books().value("purchaseCount", 0), 2) << "the books waited for the next start";
    EXPECT_THAT(game->services().credits.unsettledPurchases(), IsEmpty());
    EXPECT_FALSE(game->services().databases.isNotSaving("ZMCreditsFile.json"));

    launch();
    EXPECT_EQ(game->services().products.getPurchaseCount(*product("Coins")), 2);
    EXPECT_EQ(credits("coins"), 60);
}

const ZMTrialsManager::Params kDaily{
    .key = "Videos", .trialsCredit = "videos", .trialsForUpdate = 3, .maxTrials = 3, .updateTime = 24h};

TEST(AllowanceTest, RefillsAFullPeriodAfterItWasLastSeenFullAlsoAcrossRestarts) {
    const TestFolders folders;
    // One visit is one run of the game: it refills what is due, notes what it found, then spends.
    // A negative amount adds instead.
    const auto visit = [&](Seconds when, int spent) {
        TestStorage game(folders, {.now = WallTime(1'000'000s + when)});
        ZMTrialsManager allowance(game.services(), kDaily);
        allowance.init();
        allowance.check();
        const int found = allowance.getCurrentTrials();
        allowance.addCurrentTrials(-spent);
        game.engine().exit();
        return found;
    };
    EXPECT_EQ(visit(0h, -3), 0);
    // Full at 20h, then down to 1; 43h is an hour short of a period. At 80h, 60h have passed,
    // which is two periods and 12h. Were those 12h kept, a refill would be due at 92h and 103h
    // would find 3; the period starts afresh at 80h, so it comes at 104h.
    EXPECT_EQ(visit(20h, 2), 3);
    EXPECT_EQ(visit(43h, 0), 1);
    EXPECT_EQ(visit(80h, 3), 3);
    EXPECT_EQ(visit(103h, 0), 0) << "the rest of a period is dropped";
    EXPECT_EQ(visit(104h, 0), 3);
}

TEST(AllowanceTest, AClockSetBackEarnsNothing) {
    const TestFolders folders;
    TestStorage game(folders);
    ZMTrialsManager allowance(game.services(), kDaily);
    allowance.init();
    // The jump back is noticed and reported as -72h, but it earns no refill, and the wait begins
    // again with a full 24h.
    game.engine().wallClock().advance(-72h);
    allowance.check();
    EXPECT_EQ(allowance.getCurrentTrials(), 0);
    EXPECT_EQ(allowance.checkForNegativeTime(true).elapsed, -72h);
    EXPECT_EQ(allowance.timeToUpdate(), 24h);
}

TEST(AllowanceTest, NoTimePassesWhileTheClockReadsNoCalendarTime) {
    for (const double absurd : test::kAbsurdClocks) {
        SCOPED_TRACE(absurd);
        const TestFolders folders;
        // What a visit finds: the allowance, whether the clock went back, and the time to the next refill.
        const auto visit = [&](WallTime now) {
            TestStorage game(folders, {.now = now});
            ZMTrialsManager allowance(game.services(), kDaily);
            allowance.init();
            allowance.check();
            const bool wentBack = allowance.checkForNegativeTime(true).isNegative;
            const auto found =
                std::tuple{allowance.getCurrentTrials(), wentBack, allowance.timeToUpdate().count()};
            game.engine().exit();
            return found;
        };
        const WallTime wrong(Seconds{absurd});
        const std::tuple nothingYet{0, false, Seconds(24h).count()};
        EXPECT_EQ(visit(wrong), nothingYet);
        EXPECT_EQ(visit(WallTime(1'000'000s)), nothingYet)
            << "the first period starts with a clock that is right";
        // The wrong clock between the two good visits must not move the start of the period, or
        // the refill 24h after the first good visit would fail to come.
        EXPECT_EQ(visit(wrong), nothingYet);
        EXPECT_EQ(visit(WallTime(1'000'000s + 24h)), std::tuple(3, false, Seconds(24h).count()));
    }
}

TEST(AllowanceTest, StaysWithinItsBoundsInBothDirections) {
    const TestFolders folders;
    TestStorage game(folders);
    ZMTrialsManager draining(game.services(),
                             {.trialsCredit = "heat", .trialsForUpdate = -2, .maxTrials = 9});
    // A negative refill makes the allowance fall with time. The 20 added are cut to the maximum of
    // 9, so 10 can't be reached and the time to it is infinite.
    draining.addCurrentTrials(20);
    draining.update();
    EXPECT_EQ(draining.getCurrentTrials(), 9);
    EXPECT_EQ(draining.timeToMinTrials(), 45s);
    EXPECT_TRUE(std::isinf(draining.timeToTrials(10).count()));
    // Far more time than is needed to use up the 9 stops at 0 and doesn't go below it.
    draining.update(1e12);
    EXPECT_EQ(draining.getCurrentTrials(), 0);
}

} // namespace
} // namespace mw::zm
