/*
 * Runs two timed offers under a wall clock that the tests move by hand, and checks when a run
 * starts, loses its discount, ends and may come back. The fixture keeps one set of save folders,
 * so a second launch() at a later time acts as a restart. The offers' conditions and triggers read
 * flags of the fixture, and their callbacks write to a list that outlives a launch.
 */
#include "base/Json.h"
#include "engine/time/WallClock.h"
#include "support/base/AbsurdClocks.h"
#include "support/monetisation/TestMonetisation.h"
#include "zmlibrary/monetisation/offers/ZMOffersManager.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using namespace mw::test;
using testing::ElementsAre;

constexpr WallTime kFriday{1'800'000'000s};

class OffersTest : public testing::Test {
protected:
    OffersTest() { launch(kFriday); }

    // The old manager goes before the game whose services it was given, and the new one comes last
    // because its configuration takes products from the new game.
    void launch(WallTime now, std::string version = "1") {
        manager.reset();
        game.emplace(
            folders,
            MonetisationConfig{
                .products =
                    ZMProductsConfig{
                        {"Chest",
                         {.purchaseCredits = {{"gems", 100}}, .productId = "chest", .consumable = true}},
                        {"HalfChest",
                         {.purchaseCredits = {{"gems", 100}}, .productId = "half", .consumable = true}},
                        {"Coins", {.purchaseCredits = {{"coins", 1}}, .productId = "coins"}}}},
            LibrarySetup{.options = {.now = now}});
        const ZMProducts& products = game->services().products;
        // Counted from its start, a run sells HalfChest until 6h and Chest until 48h, then rests
        // 24h, so the next can start at 72h. Both products grant 100 gems, so credits alone don't
        // tell which was sold.
        ZMOfferConfig weekend{
            .product = products.getProduct("Chest"),
            .discount = ZMOfferConfig::Discount{.duration = 6h,
                                                .product = products.getProduct("HalfChest"),
                                                .value = 50},
            .version = std::move(version),
            .delay = 24h,
            .duration = 48h,
            .conditions = {[this](const ZMOffer&) { return allowed; }},
            .triggers = {[this](const ZMOffer&) { return wanted; }},
            .onStart = [this](ZMOffer& offer) { heard.push_back("start " + offer.offerId()); },
            .onStop = [this](ZMOffer& offer) { heard.push_back("stop " + offer.offerId()); },
            .onDidBuy = [this](ZMOffer& offer) { heard.push_back("bought " + offer.offerId()); }};
        // Without a delay this offer may run again once its hour is over, so it can appear in
        // later lists too.
        ZMOfferConfig coins{.product = products.getProduct("Coins"), .version = "a", .duration = 1h};
        manager.emplace(game->services(),
                        ZMOffersManager::Config{
                            .offersPriority = {"coins", "weekend"},
                            .offersConfig = {{"weekend", weekend}, {"coins", coins}},
                            .saveFilename = "offers.json",
                            .clock = {.filename = "offerclocks.json", .notificationsPrefix = {"Offers"}}});
    }

    /// Moves the wall clock on, and lets the clocks tick.
    void later(Seconds time) {
        game->engine().wallClock().advance(time);
        game->wait(1s);
    }

    // Asking also starts what may start: after a purchase the offer is inactive until the next
    // call here. The ids come in the order of offersPriority.
    [[nodiscard]] std::vector<std::string> active() {
        std::vector<std::string> ids;
        for (const ZMOffer* offer : manager->checkForActiveOffers())
            ids.push_back(offer->offerId());
        return ids;
    }

    [[nodiscard]] ZMOffer& weekend() const { return *manager->offer("weekend"); }
    [[nodiscard]] Json saved() const { return game->services().tableToDisk.read("offers.json"); }

    TestFolders folders;
    bool allowed = true;
    bool wanted = true;
    std::vector<std::string> heard;
    std::optional<TestMonetisation> game;
    std::optional<ZMOffersManager> manager;
};

TEST_F(OffersTest, RunsItsTimeAtADiscountFirstAndComesBackAfterItsDelay) {
    wanted = false;
    EXPECT_THAT(active(), ElementsAre("coins"));
    wanted = true;
    EXPECT_THAT(active(), ElementsAre("coins", "weekend"));
    EXPECT_EQ(weekend().getOfferedProduct()->name, "HalfChest");
    EXPECT_EQ(std::any_cast<int>(weekend().getDiscount()->value), 50);

    later(5h);
    EXPECT_NEAR(weekend().getDiscount()->remainingTime->count(), Milliseconds(1h).count(), 2'000);
    EXPECT_NEAR(weekend().remainingSeconds()->count(), Seconds(43h).count(), 2);
    later(1h);
    EXPECT_EQ(weekend().getOfferedProduct()->name, "Chest");
    EXPECT_FALSE(weekend().getDiscount()->remainingTime);
    EXPECT_TRUE(weekend().isActive());

    // 5h + 1h + 42h reach the run's 48h. The delay counts from this end: 23h later the offer still
    // rests, and one more hour brings it back.
    later(42h);
    EXPECT_THAT(heard, ElementsAre("start weekend", "stop weekend"));
    EXPECT_THAT(active(), ElementsAre("coins"));
    later(23h);
    EXPECT_THAT(active(), ElementsAre("coins"));
    later(1h);
    EXPECT_THAT(active(), ElementsAre("coins", "weekend"));
}

TEST_F(OffersTest, ANewVersionStartsAtOnceAndConditionsEndARun) {
    EXPECT_THAT(active(), ElementsAre("coins", "weekend"));
    allowed = false;
    EXPECT_THAT(active(), ElementsAre("coins"));
    // Allowing it again is not enough, because the 24h delay also follows a run that a condition
    // ended.
    allowed = true;
    EXPECT_THAT(active(), ElementsAre("coins"));

    launch(kFriday + 1h, "2");
    EXPECT_THAT(active(), ElementsAre("coins", "weekend"));
    EXPECT_EQ(member(member(saved(), "weekend"), "lastVersionOffered"), "2");
}

TEST_F(OffersTest, ARunGoesOnAcrossRestartsAndEndsAtTheFirstTickAfterItsTime) {
    EXPECT_THAT(active(), ElementsAre("coins", "weekend"));
    game->engine().exit();

    // After 90 minutes weekend has 4.5h of discount left, while the single hour of coins has
    // passed. Its end is dated by the tick that noticed it, at 90 minutes and not at 60.
    launch(kFriday + 90min);
    EXPECT_TRUE(weekend().isActive());
    EXPECT_EQ(weekend().getOfferedProduct()->name, "HalfChest");
    EXPECT_FALSE(manager->offer("coins")->isActive());
    EXPECT_EQ(member(member(saved(), "coins"), "lastTimeOffered"),
              (kFriday + 90min).time_since_epoch().count());

    allowed = false;
    launch(kFriday + 2h);
    EXPECT_FALSE(weekend().isActive()) << "its conditions no longer hold";
    EXPECT_THAT(heard, ElementsAre("start weekend", "stop weekend"));
}

TEST_F(OffersTest, ARunEndedWhileTheClockReadsNoCalendarTimeLeavesItsLastEndAsItWas) {
    for (const double absurd : kAbsurdClocks) {
        SCOPED_TRACE(absurd);
        allowed = true;
        launch(kFriday);
        EXPECT_THAT(active(), ElementsAre("coins", "weekend"));
        allowed = false;
        // The run has to end here, but the clock gives no usable date for it, so the 0 of an offer
        // with no dated end stays. The next round can then start the offer at kFriday again.
        launch(WallTime(Seconds(absurd)));
        EXPECT_FALSE(weekend().isActive());
        EXPECT_EQ(member(member(saved(), "weekend"), "lastTimeOffered"), 0);
    }
}

TEST_F(OffersTest, BuyingEitherProductEndsTheRunAndJoinsTheHistory) {
    EXPECT_THAT(active(), ElementsAre("coins", "weekend"));
    weekend().buy();
    EXPECT_FALSE(weekend().isActive());
    EXPECT_TRUE(manager->offer("coins")->isActive()) << "it hears only its own product";
    EXPECT_EQ(game->services().credits.getCredits("gems"), 100);
    EXPECT_EQ(weekend().getLastVersionPurchased(), "1");

    // A purchase leaves no delay behind and is not heard as a stop. 7h later the discount is over,
    // so buy() sells Chest; the HalfChest bought from the shop afterwards is still heard, although
    // that run has ended.
    EXPECT_THAT(active(), ElementsAre("coins", "weekend"));
    later(7h);
    weekend().buy();
    game->services().shop.buy(game->services().products.getProduct("HalfChest"));
    EXPECT_THAT(heard, ElementsAre("start weekend", "bought weekend", "start weekend", "bought weekend",
                                   "bought weekend"));

    launch(kFriday + 8h);
    EXPECT_EQ(member(member(saved(), "weekend"), "purchaseHistory").size(), 3);
    EXPECT_EQ(game->services().credits.getCredits("gems"), 300);
}

} // namespace
} // namespace mw::zm
