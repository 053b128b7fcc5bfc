/*
 * Runs the ad service against a canned server reply and scripted networks, then checks which
 * networks were initialised, what they were asked for and what reached the player. Most tests
 * build a TestAds from a JSON document, fetch the scripts they watch, call start(), and then play
 * the network's part with calls such as deliver(). Two tests go below the service to NetworkLoader
 * and NetworkOrdering, where naming and drawing can be checked without starting a game.
 */
#include "base/Json.h"
#include "base/Random.h"
#include "engine/net/Http.h"
#include "support/monetisation/TestAds.h"
#include "zmlibrary/monetisation/ads/NetworkOrdering.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using namespace mw::test;
using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public testing::Test {
protected:
    TestFolders folders;
};

// Gives each kind of ad to a single network, so the network that is asked reveals the kind. The
// debug switch is on here, and a build without its own debug flag must ignore it.
constexpr const char* kEveryType = R"({
    "configs": {"debug": true, "moreGames": {"cache": true, "delayCacheFor": 3000}},
    "networks": [
        {"name": "chartboost", "enabled": true, "weight": 1, "networkParams": {"appId": "a", "appSignature": "s"},
         "type": ["interstitial", "incentivizedInterstitial", "moreGames"]},
        {"name": "amazon", "enabled": true, "weight": 1, "type": ["banner"]},
        {"name": "pubnative", "enabled": true, "type": ["native"], "networkParams": {"app_token": "t"}}],
    "types": {"interstitials": {"Garden": {}}, "native": {"Shelf": {"networks": ["pubnative"]}}}})";

TEST_F(AdsTest, PlayGoesOnWhateverTheServerAnswers) {
    constexpr std::string_view kFailed = "Download of ads information failed";
    constexpr std::string_view kInvalid = "contained invalid json";
    // The first three replies count as failed downloads: an error status despite a good body, an
    // empty body, and one just over 4 MiB (4 << 20 is 4,194,304 spaces before the document). The
    // next four arrive but are rejected, as they are not JSON, nest 50,000 deep, or have the wrong
    // shape. The last is accepted with its ill-typed entries ignored, which leaves Garden without
    // a network.
    const std::pair<TestAds::Reply, std::string_view> cases[] = {
        {{.status = 500, .body = kEveryType}, kFailed},
        {{.body = ""}, kFailed},
        {{.body = std::string(4 << 20, ' ') + kEveryType}, kFailed},
        {{.body = "<html>"}, kInvalid},
        {{.body = std::string(50'000, '[')}, kInvalid},
        {{.body = "[1]"}, kInvalid},
        {{.body = R"({"networks": {"name": "vungle"}})"}, kInvalid},
        {{.body =
              R"({"configs": 3, "types": {"interstitials": {"Garden": {"networks": [1, {}], "prob": "x"}}},
                      "networks": [7, {"name": 1, "type": "banner", "enabled": true}]})"},
         "No networks configured for Garden"},
    };
    for (const auto& [reply, message] : cases) {
        SCOPED_TRACE(reply.body.substr(0, 40));
        TestAds game(folders, reply);
        game.start();
        EXPECT_TRUE(game.printed(message));
        EXPECT_FALSE(game.ads().hasIncentivizedOfferAvailable());
        game.ads().showInterstitial("Garden");
        game.ads().showBanner();
        game.wait(1s);
        EXPECT_THAT(game.texts(), IsEmpty());
        // Coming back from suspension must not trigger a second download, nor must a further
        // minute of play.
        game.engine().suspend();
        game.engine().resume();
        game.wait(1min);
        EXPECT_EQ(game.requests().size(), 1U) << "a failed document is not asked for again";
    }
}

TEST_F(AdsTest, FramesRunAndRequestsAreRefusedWhileTheServerIsSlow) {
    TestAds game(folders, {.body = kEveryType, .delay = 20s});
    game.wait(5s);
    EXPECT_TRUE(game.engine().http().busy());
    EXPECT_FALSE(game.ads().showInterstitialIfNoCredits("Garden"));
    EXPECT_TRUE(game.printed("Unknown screen, ZMInterstitial not configurated"));
}

TEST_F(AdsTest, ABuildWithoutAStoreReportsItsMissingAddress) {
    TestAds game(folders, kEveryType, {.config = {}});
    EXPECT_FALSE(game.engine().http().busy());
    EXPECT_THAT(game.tracker.errors, ElementsAre("Missing ads url for store 'nil'."));
}

TEST_F(AdsTest, TheNoAdsCreditLeavesOnlyVideosAndTheWall) {
    TestAds game(folders, kEveryType);
    auto& full = game.script("chartboost");
    auto& banner = game.script("amazon");
    auto& native = game.script("pubnative");
    // Set before start(), the credit decides what is set up at all: amazon and pubnative are not
    // even initialised, while chartboost still loads videos and offers the wall.
    game.services().credits.setCredits("kCreditNoAds", 2);
    game.start();

    EXPECT_THAT(full.asked, ElementsAre("video"));
    EXPECT_FALSE(full.callbacks.interstitial);
    EXPECT_EQ(banner.inits + native.inits, 0);
    EXPECT_TRUE(game.ads().hasMoreGamesNetwork());
}

TEST_F(AdsTest, ACreditGainedLaterStopsTheNextRequest) {
    TestAds game(folders, kEveryType);
    auto& banner = game.script("amazon");
    auto& native = game.script("pubnative");
    game.start();
    // With an ad already in stock, the refusal of createNativeIfNoCredits below can only come from
    // the credit.
    native.deliver();
    game.services().credits.addCredits("kCreditNoAds");

    EXPECT_FALSE(game.ads().showInterstitialIfNoCredits("Garden"));
    EXPECT_TRUE(game.services().tableToDisk.read("ZMInterstitialInfo.json").is_null());
    EXPECT_FALSE(game.ads().createNativeIfNoCredits("Shelf"));
    game.ads().showBannerIfNoCredits();
    EXPECT_THAT(banner.asked, IsEmpty());
}

TEST_F(AdsTest, OnlyADebugBuildObeysTheDebugSwitch) {
    folders.addShippedResources();
    for (const bool debug : {false, true}) {
        // Both rounds get the same document; only the build's flag differs, and it decides whether
        // amazon or the dummy serves the banner.
        TestAds game(folders, kEveryType, {.config = {.debug = debug, .store = {.google = true}}});
        auto& banner = game.script("amazon");
        game.start();
        game.ads().showBanner();
        game.wait(3s);
        EXPECT_EQ(banner.bannerWanted, !debug);
        EXPECT_EQ(game.findText("Dummy Banner Ad").has_value(), debug);
        EXPECT_EQ(game.ads().hasIncentivizedOfferAvailable(), debug);
        EXPECT_EQ(game.ads().hasInterstitialReadyForScreen("Garden") != nullptr, debug);
    }
}

TEST_F(AdsTest, ANetworkThatCannotServeIsLeftOutAndTheOthersAreUsed) {
    // All five are listed for Garden, but two fail to initialise, inmobi is disabled and amazon is
    // passed over, so the request must reach smaato.
    TestAds game(folders, R"({"networks": [
        {"name": "vungle", "enabled": true, "type": ["interstitial"], "networkParams": {"throw": 1}},
        {"name": "mopub", "enabled": true, "type": ["interstitial"], "networkParams": {"refuse": 1}},
        {"name": "inmobi", "enabled": false, "type": ["interstitial"]},
        {"name": "amazon", "enabled": true, "type": ["interstitial"]},
        {"name": "smaato", "enabled": true, "type": ["interstitial"]}],
        "types": {"interstitials": {"Garden": {"networks": ["vungle", "mopub", "inmobi", "amazon", "smaato"]}}}})");
    game.script("vungle");
    game.script("mopub");
    auto& disabled = game.script("inmobi");
    auto& bannersOnly = game.script("amazon");
    auto& sound = game.script("smaato");
    game.start();

    EXPECT_THAT(sound.asked, ElementsAre("Garden"));
    EXPECT_EQ(disabled.inits + bannersOnly.inits, 0);
    EXPECT_TRUE(game.printed("Network 'vungle': Couldn't load module or failed to initialize."));
    EXPECT_TRUE(game.printed("Network 'mopub': Couldn't load module or failed to initialize."));
    EXPECT_THAT(game.tracker.errors, ElementsAre("(safecall) bad parameters"));
    game.errors.clear();
}

TEST_F(AdsTest, NumberedNamesAreSeparateNetworksOnlyWhereTheModuleMakesInstances) {
    struct Factory : ScriptedNetwork {
        std::shared_ptr<AdNetworkModule> getInstance(const std::string&) override {
            return std::make_shared<ScriptedNetwork>();
        }
    };
    TestAds game(folders, "");
    game.script("mopub");
    game.services().modules.provide<AdNetworkModule>(NetworkLoader::modulePath("adx"),
                                                     [] { return std::make_shared<Factory>(); });
    NetworkLoader loader(game.services().modules);

    // The loader remembers instances by their full name: adx-1 yields the same pointer again,
    // adx-22 another.
    AdNetwork* const first = loader.getInstance("adx-1");
    EXPECT_NE(first, loader.getInstance("adx-22"));
    EXPECT_EQ(first, loader.getInstance("adx-1"));
    // This module makes no instances, so both numbers lead to one AdNetwork, which carries the
    // name asked for last.
    AdNetwork* const shared = loader.getInstance("mopub-1");
    EXPECT_EQ(shared, loader.getInstance("mopub-2"));
    EXPECT_EQ(shared->name(), "mopub-2");
    // A numbered name needs an existing module, a dash and then digits only.
    for (const char* unknown : {"", "12", "adx-", "adx1", "adx-1x", "nobody-1"})
        EXPECT_FALSE(NetworkLoader::networkExists(unknown)) << unknown;
}

TEST(NetworkOrderingTest, DrawsTheFirstByWeightAndBackfillsByPriority) {
    // Each pair is a weight and a backfill priority, for networks A to D. The weights add up to 6,
    // so in 6000 draws A leads about 3000 times, B 1000 and D 2000, while C never leads. The
    // others follow by rising priority (B 5, C 10, A 1000), and priority 0 keeps D out unless it
    // is drawn.
    const NetworkSettings settings[] = {{3, 1000}, {1, 5}, {0, 10}, {2, 0}};
    std::vector<AdNetwork> networks(4, AdNetwork(nullptr));
    AdNetworks all;
    for (std::size_t i = 0; i < networks.size(); ++i)
        all.emplace_back(&networks[i])->addConfiguration(AdType::Interstitial, settings[i]);
    // Only A's weight changes for Book, not its priority. The total falls to 3, so B leads 2000
    // times and D 4000, with A still last in both lists.
    networks[0].addExtraConfiguration(AdType::Interstitial, "Book", {.weight = 0});

    const auto tally = [&](const std::string& placement) {
        Random random(7);
        NetworkOrdering ordering(random, AdType::Interstitial, placement, all);
        std::map<std::string, int> lists;
        for (int draw = 0; draw < 6000; ++draw) {
            std::string letters;
            for (const AdNetwork* network : ordering.generateNewOrderedNetworkList())
                letters += static_cast<char>('A' + (network - networks.data()));
            ++lists[letters];
        }
        return lists;
    };
    // The standard deviation of these counts is below 39, so a margin of 150 is nearly four
    // deviations.
    const auto about = [](const char* list, int times) {
        return testing::Pair(list, testing::AllOf(testing::Gt(times - 150), testing::Lt(times + 150)));
    };
    EXPECT_THAT(tally("Garden"), ElementsAre(about("ABC", 3000), about("BCA", 1000), about("DBCA", 2000)));
    EXPECT_THAT(tally("Book"), ElementsAre(about("BCA", 2000), about("DBCA", 4000)));
}

TEST_F(AdsTest, ANativeAdIsUsedOnceAndReplaced) {
    TestAds game(folders, kEveryType);
    auto& network = game.script("pubnative");
    game.start();

    EXPECT_FALSE(game.ads().createNative("Shelf"));
    game.frames();
    EXPECT_EQ(network.asked.size(), 1U) << "one fill at a time";
    network.deliver();
    // A placement that is not configured gets nothing and must not use up the ad, which Shelf
    // takes next.
    EXPECT_FALSE(game.ads().createNative("Attic"));
    EXPECT_TRUE(game.ads().createNative("Shelf"));
    EXPECT_FALSE(game.ads().createNative("Shelf"));

    // The replacement request expires within these 16 s, so its delivery is dropped. That makes
    // three requests: the first fill, the one after use and the one after the timeout.
    game.wait(16s);
    network.deliver();
    EXPECT_FALSE(game.ads().createNative("Shelf")) << "the answer came too late";
    game.frames();
    EXPECT_EQ(network.asked.size(), 3U);
}

TEST_F(AdsTest, TheWallIsPreloadedAfterItsDelayAndItsFailureIsExplained) {
    folders.addShippedResources();
    TestAds game(folders, kEveryType);
    auto& network = game.script("chartboost");
    const int& closed = game.count(kMoreGamesClosedNotification);
    game.start();
    // delayCacheFor is 3000 ms, so nothing may be preloaded at 2900 ms, but the wall must be by
    // 3100 ms.
    game.wait(2900ms);
    EXPECT_FALSE(network.cachesWall);
    game.wait(200ms);
    EXPECT_TRUE(network.cachesWall);

    game.ads().showMoreGames();
    EXPECT_THAT(network.shown, ElementsAre("wall"));
    network.callbacks.moreGames->fail();
    game.wait(500ms);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(game.findText("More games"));
}

} // namespace
} // namespace mw::zm
