/*
 * Checks how a banner is requested, rotated, backfilled and hidden. The fixture shows the banner
 * in its constructor, so its tests begin with a request already waiting at the first network, and
 * they steer the rest by answering it or letting time pass. The final test drives a ZMBanner of
 * its own to cover display by name and debug mode.
 */
#include "base/Json.h"
#include "support/monetisation/TestAds.h"
#include "zmlibrary/monetisation/ads/AdDocument.h"
#include "zmlibrary/monetisation/ads/NetworkLoader.h"
#include "zmlibrary/monetisation/ads/ZMBanner.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using namespace mw::test;
using testing::IsEmpty;
using testing::SizeIs;

class BannerTest : public testing::Test {
protected:
    BannerTest() {
        game.start();
        game.ads().showBanner();
    }

    // The next network is asked in a later frame, not from within the answer, hence the frames
    // after it.
    void fail(ScriptedNetwork& network) {
        network.answerBanner(false);
        game.frames();
    }

    TestFolders folders;
    // Only mopub-1 has a weight, so it is drawn first each time. Backfilling then goes by rising
    // priority: inmobi at 2, mopub-1 again at 3, then smaato, which sets none; amazon at 0 is left
    // out.
    TestAds game{folders, R"({"configs": {"banner": {"cyclingPeriod": 20}}, "networks": [
        {"name": "amazon", "enabled": true, "type": ["banner"], "bannerBackfillPriority": 0},
        {"name": "smaato", "enabled": true, "type": ["banner"]},
        {"name": "inmobi", "enabled": true, "type": ["banner"], "bannerBackfillPriority": 2},
        {"name": "mopub-1", "enabled": true, "type": ["banner"], "bannerWeight": 1, "bannerBackfillPriority": 3}]})"};
    // Members are initialised in this order and before the constructor body runs, so the scripts
    // are in place when start() is called.
    ScriptedNetwork& drawn = game.script("mopub");
    ScriptedNetwork& backfill = game.script("inmobi");
    ScriptedNetwork& last = game.script("smaato");
    ScriptedNetwork& never = game.script("amazon");
};

TEST_F(BannerTest, ChangesEveryPeriodUntilThePlayerOpensIt) {
    drawn.answerBanner(true);
    game.wait(19s);
    EXPECT_THAT(drawn.asked, SizeIs(1));
    game.wait(2s);
    ASSERT_THAT(drawn.asked, SizeIs(2));
    drawn.answerBanner(true);
    // Once the player has opened the banner, three more periods of 20 s must pass without a new
    // request.
    drawn.callbacks.banner->blockUI();
    game.wait(60s);
    EXPECT_THAT(drawn.asked, SizeIs(2));
}

TEST_F(BannerTest, BackfillsByPriorityUntilNoNetworkIsLeft) {
    for (ScriptedNetwork* network : {&drawn, &backfill, &drawn, &last}) {
        ASSERT_TRUE(network->bannerWanted);
        fail(*network);
        EXPECT_FALSE(network->bannerWanted);
    }
    game.wait(60s);
    EXPECT_THAT(never.asked, IsEmpty());
    EXPECT_EQ(drawn.asked.size() + backfill.asked.size() + last.asked.size(), 4U);
}

TEST_F(BannerTest, TheLateFailureOfANetworkThatTimedOutDisturbsNobody) {
    // With no answer after 15 s the request moves on to inmobi. The loop then lets mopub fail late
    // twice, before and after inmobi has loaded, and neither may remove inmobi or bring in smaato.
    game.wait(15100ms);
    ASSERT_TRUE(backfill.bannerWanted);
    for (const bool loaded : {false, true}) {
        if (loaded)
            backfill.answerBanner(true);
        fail(drawn);
        EXPECT_TRUE(backfill.bannerWanted) << loaded;
        EXPECT_THAT(last.asked, IsEmpty()) << loaded;
    }
    game.wait(21s);
    EXPECT_THAT(drawn.asked, SizeIs(2)) << "the rotation goes on";
}

TEST_F(BannerTest, AShowWaitsForTheRequestThatWasHidden) {
    game.ads().hideBanner();
    game.ads().showBanner();
    EXPECT_THAT(drawn.asked, SizeIs(1));
    // Even a successful answer belongs to the hidden request, so it is not kept; it only frees the
    // network for the new one.
    drawn.answerBanner(true);
    EXPECT_THAT(drawn.asked, SizeIs(2));
}

TEST_F(BannerTest, NothingIsBackfilledOnceTheBannerIsHidden) {
    // The failure is reported but no frame has run yet, so hiding must cancel the pending
    // backfill.
    drawn.answerBanner(false);
    game.ads().hideBanner();
    game.wait(1s);
    EXPECT_THAT(backfill.asked, IsEmpty());
}

TEST(Banner, ShowsANetworkByNameAndTheDummyWhileDebuggingAndAmongTheOthersAfterwards) {
    const TestFolders folders;
    TestAds game{folders, "{}"};
    ScriptedNetwork& drawn = game.script("mopub");
    ScriptedNetwork& named = game.script("inmobi");
    ScriptedNetwork& dummy = game.script("dummyBanner");
    ScriptedNetwork& late = game.script("smaato");
    game.start();
    NetworkLoader loader(game.services().modules);
    ZMBanner banner(game.services(), loader);
    const auto entry = [](std::string name, double weight) {
        return NetworkEntry{.name = std::move(name),
                            .enabled = true,
                            .types = {{AdType::Banner, {.weight = weight, .backfillPriority = 1000}}},
                            .networkParams = std::make_shared<const Json>(Json::object())};
    };
    banner.addNetwork(entry("mopub", 1));
    banner.addNetwork(entry("inmobi", 0));
    // Hides at once and then answers whatever is still open, because an unanswered request would
    // hold back the next show. The stored answer is emptied before it is called, so it cannot be
    // used twice.
    const auto show = [&](const std::optional<std::string>& name = {}) {
        banner.showBanner(name);
        banner.hideBanner();
        for (ScriptedNetwork* network : {&drawn, &named, &dummy, &late})
            if (network->answerBanner)
                std::exchange(network->answerBanner, {})(false);
        game.wait(10ms);
    };

    show("inmobi");
    EXPECT_THAT(named.asked, SizeIs(1)) << "a network of no weight, by its name";
    show("vmax");
    show();
    EXPECT_THAT(drawn.asked, SizeIs(1));

    banner.setDebugMode(true);
    banner.addNetwork(entry("smaato", 1));
    // While debugging, both a named and an unnamed request go to the dummy, and inmobi's count
    // stays at 1.
    show("inmobi");
    show();
    EXPECT_THAT(dummy.asked, SizeIs(2));
    EXPECT_THAT(named.asked, SizeIs(1));

    banner.setDebugMode(false);
    show("inmobi");
    EXPECT_THAT(named.asked, SizeIs(2));
    banner.addNetwork(entry("smaato", 1));
    show("smaato");
    EXPECT_THAT(late.asked, SizeIs(1)) << "networks are taken again";
    show("dummyBanner");
    EXPECT_THAT(dummy.asked, SizeIs(3)) << "the dummy stays";
    EXPECT_TRUE(game.printed("Trying to display banner from unavailable network"));
}

} // namespace
} // namespace mw::zm
