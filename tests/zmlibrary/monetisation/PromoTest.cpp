/*
 * Follows a promotion from its download to the alert and the purchase. A local server hands out
 * the promotion file, which is asked for at launch and at each resume, and the fixture records the
 * products bought. How often a promotion was shown is saved under its id, so limits hold across
 * restarts.
 */
#include "base/Json.h"
#include "engine/net/Http.h"
#include "support/engine/LoopbackServer.h"
#include "support/monetisation/TestMonetisation.h"
#include "zmlibrary/monetisation/shop/ZMPromo.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using namespace mw::test;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kOnce =
    R"({"InitPromotion": {"product": "Coins", "alertText": "Coins for you", "id": "p1"}})";

constexpr const char* kAlways = R"({"InitPromotion": {
    "product": {"name": "Coins", "purchaseCredits": [{"name": "coins", "quantity": 100}], "productId": "store.c",
                "consumable": true},
    "alertText": "Lots of coins", "id": "p2", "limit": -1, "acceptButton": "Sure", "refuseButton": "Never"}})";

class PromoTest : public testing::Test {
protected:
    PromoTest() { folders.addShippedResources(); }

    // A configuration without an address gets the server's, while nullopt is passed on and means
    // that there is nothing to ask. The old promo goes before the game whose services it uses.
    void launch(std::optional<ZMPromoConfig> config = ZMPromoConfig{}) {
        if (config && config->url.empty())
            config->url = server.url("/promo.json");
        promo.reset();
        game.emplace(folders,
                     MonetisationConfig{.products = ZMProductsConfig{{"Coins",
                                                                      {.purchaseCredits = {{"coins", 30}},
                                                                       .productId = "store.coins",
                                                                       .consumable = true}}}});
        bought = game->services().notifications.registerListener(
            kNotificationDidBuy, [this](const Product* product) { purchases.push_back(product->name); });
        promo.emplace(game->services(), std::move(config));
        settle();
    }

    // The request has to be finished before the wait starts, since the alert can open only once
    // the answer is in.
    void settle() {
        finishRequests(game->engine().http());
        game->wait(500ms);
    }

    void resume() {
        game->engine().suspend();
        game->engine().resume();
        settle();
    }

    [[nodiscard]] bool showing(std::string_view text) { return game->findText(text).has_value(); }
    [[nodiscard]] int coins() const { return game->services().credits.wholeCredits("coins"); }

    TestFolders folders;
    LoopbackServer server;
    std::optional<TestMonetisation> game;
    std::optional<ZMPromo> promo;
    Subscription bought;
    std::vector<std::string> purchases;
};

TEST_F(PromoTest, APromotionWithoutALimitIsShownOnceEver) {
    server.serve("/promo.json", {.body = kOnce});
    launch();
    EXPECT_TRUE(showing("Special Offer"));
    EXPECT_TRUE(showing("No, thanks."));
    game->tapText("Yes!");
    EXPECT_THAT(purchases, ElementsAre("Coins"));
    EXPECT_EQ(coins(), 30);

    // The file is downloaded again but p1 has had its one showing. Neither a restart nor a direct
    // displayPromo() brings it back, and the latter asks the server nothing: two launches and a
    // resume make the three requests.
    resume();
    EXPECT_FALSE(showing("Coins for you"));
    launch();
    promo->displayPromo(ZMPromo::kInitPromotion);
    game->wait(500ms);
    EXPECT_FALSE(showing("Coins for you"));
    EXPECT_EQ(server.requests().size(), 3);
}

TEST_F(PromoTest, ANegativeLimitShowsItAfterEveryDownloadAndItsOwnProductReplacesTheCatalogues) {
    server.serve("/promo.json", {.body = kAlways});
    launch();
    game->tapText("Never");
    EXPECT_THAT(purchases, IsEmpty());

    // The second showing buys the product described in the file, so 100 coins come and not the
    // catalogue's 30, and a lookup by name now finds store.c.
    resume();
    game->tapText("Sure");
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(game->services().products.getProduct("Coins")->productId, "store.c");

    // What can't be read leaves the last promotions, which are shown again; a failure shows nothing.
    server.serve("/promo.json", {.body = "<html>"});
    resume();
    EXPECT_TRUE(showing("Lots of coins"));
    game->tapText("Never");
    // The first reply has a readable body, so its status alone makes it a failure. The count ends
    // at 3: the launch, the first resume and the unreadable page each showed the alert, and these
    // two did not.
    for (const LoopbackServer::Reply& reply :
         {LoopbackServer::Reply{.status = 500, .body = kAlways}, LoopbackServer::Reply{.body = ""}}) {
        server.serve("/promo.json", reply);
        resume();
        EXPECT_FALSE(showing("Lots of coins")) << reply.status;
    }
    EXPECT_EQ(member(game->services().tableToDisk.read("ZMPromo.json"), "p2"), R"({"showCount": 3})"_json);
}

TEST_F(PromoTest, WithoutAnAddressNothingIsAskedAndAMissingProductIsNotAvailable) {
    launch(std::nullopt);
    promo->displayPromo(ZMPromo::kInitPromotion);
    resume();
    EXPECT_THAT(server.requests(), IsEmpty());

    // Three faults are handled at different moments: an unknown product name is noticed when the
    // player accepts, a product that is a number drops its entry on reading, and an inactive entry
    // is read but not shown.
    server.serve("/promo.json",
                 {.body = R"({"InitPromotion": {"product": "Nothing", "alertText": "Free!", "id": "p3"},
                              "Broken": {"product": 7, "alertText": "?", "id": "p4"},
                              "Off": {"product": "Coins", "alertText": "Off", "id": "p5", "active": false}})"});
    launch();
    promo->displayPromo("Broken");
    promo->displayPromo("Off");
    game->tapText("Yes!");
    game->wait(500ms);
    EXPECT_TRUE(showing("not available right now"));
    EXPECT_TRUE(game->printed("'Broken' is left out"));
    EXPECT_THAT(purchases, IsEmpty());
}

} // namespace
} // namespace mw::zm
