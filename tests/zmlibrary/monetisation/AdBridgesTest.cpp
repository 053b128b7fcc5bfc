/*
 * Drives the bridges between the ad managers and the networks' native extensions, with recording
 * extensions in place of real ones. One table lists for each network its settings and the calls
 * expected of it. The first tests turn that table into an ad document, start a game with it and
 * work through the managers. The later ones start without a document and call a bridge directly,
 * playing the extension's part by invoking the callbacks that the bridge registered. Extensions
 * have to be installed before the game starts, since the start sets the networks up.
 */
#include "base/Text.h"
#include "engine/native/Extensions.h"
#include "support/monetisation/RecordingAdExtension.h"
#include "support/monetisation/TestAds.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"
#include "zmlibrary/core/ZMNotification.h"
#include "zmlibrary/monetisation/ads/NetworkLoader.h"
#include "zmlibrary/monetisation/ads/natives/ZMNativeInfo.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using namespace mw::test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Content units are native units on an iPhone, from the screen's corner.
Device iPhone() {
    return {.platformName = "iPhone OS", .model = "iPhone"};
}

// One network's row in the table. It holds views of string literals and owns nothing.
struct Bridge {
    // The name in the ad document, from which the loader also derives the module's path. A number
    // at the end, as in "adx-1", picks an instance.
    std::string_view key;
    std::string_view extension;
    // The network's settings as JSON text. They are pasted into the document unquoted, so they
    // must be valid JSON by themselves.
    std::string_view params;
    /// What the extension's init is given, as JSON; empty when it is never called.
    std::string_view init;
    // The ad types as the document spells them. They also decide which parts of the manager test
    // run for this network.
    std::vector<std::string_view> types;
    /// The banner at the bottom centre of the screen, as the recording extension writes it.
    std::string_view banner{};
    /// What it asks the extension for an interstitial of the placement "Garden", and says when it has one.
    std::string_view cache = "cacheInterstitial";
};

// The settings and the init differ where a bridge translates: MoPub and Smaato pick the phone's
// ids and rename them, Smaato turns the number 7 into text, InMobi drops a tablet size on a phone,
// and Supersonic adds the advertising id. In the banner texts "0,518" is the top left corner: a
// banner of 320 by 50 with its bottom centre at 160,568 starts at 160 - 160 and 568 - 50.
const Bridge kBridges[] = {
    {"adx-1",
     "ZMNAdX-1",
     R"({"bannerId": "b", "interstitialId": "i"})",
     R"({"bannerId": "b", "interstitialId": "i"})",
     {"banner", "interstitial"},
     "0,518 phone - -"},
    {"adcolony",
     "ZMNAdcolony",
     R"({"appId": "a", "interstitialZoneID": "z1", "rewardedZoneID": "z2"})",
     R"({"appId": "a", "clientOptions": "version:VERSION,store:google", "interstitialZoneID": "z1", "rewardedZoneID": "z2"})",
     {"interstitial", "incentivizedInterstitial"},
     {},
     "hasInterstitialReady"},
    {"amazon",
     "ZMNAmazonAds",
     R"({"appId": "a"})",
     R"({"appId": "a"})",
     {"banner"},
     "0,518 smallBanner phone -"},
    {"applovin", "ZMNAppLovin", "{}", "{}", {"interstitial", "incentivizedInterstitial"}},
    {"inmobi",
     "ZMNInMobi",
     R"({"appId": "a", "tabletBannerSize": "huge"})",
     R"({"appId": "a"})",
     {"banner", "interstitial"},
     "0,518 phone - -"},
    {"mmedia",
     "ZMNMMedia",
     R"({"bannerId": "b", "interstitialId": "i"})",
     R"({"bannerId": "b", "interstitialId": "i"})",
     {"banner", "interstitial"},
     "0,518 smallBanner phone -"},
    {"mopub",
     "ZMNMoPub",
     R"({"phoneBannerId": "b", "phoneInterstitialId": "i", "tabletBannerId": "t"})",
     R"({"appstoreID": "123", "interstitialId": "i"})",
     {"banner", "interstitial"},
     "0,518 - phone b"},
    {"mobilecore", "ZMNMobileCore", "{}", "{}", {"interstitial"}},
    {"playhaven",
     "ZMNPlayhaven",
     R"({"appToken": "t", "appSecret": "s"})",
     R"({"appSecret": "s", "appToken": "t"})",
     {"interstitial"},
     {},
     "cacheInterstitial garden"},
    {"smaato",
     "ZMNSmaato",
     R"({"phoneBannerId": 7, "phoneInterstitialId": "i"})",
     R"({"bannerId": "7", "interstitialId": "i", "publisherId": 1100042525})",
     {"banner", "interstitial"},
     "0,518 - phone -"},
    {"startapp",
     "ZMNStartApp",
     R"({"devId": "d", "appId": "a"})",
     R"({"appId": "a", "devId": "d"})",
     {"banner", "interstitial"},
     "0,518 smallPortrait - -"},
    {"supersonic",
     "plugin.supersonic",
     R"({"appKey": "k"})",
     R"({"advertisingId": "ad-1", "appKey": "k"})",
     {"interstitial", "incentivizedInterstitial"},
     {},
     "hasInterstitialReady"},
    {"vmax",
     "ZMNVmax",
     R"({"bannerId": "b"})",
     R"({"bannerId": "b"})",
     {"banner", "interstitial"},
     "0,518 - - -"},
    {"vungle",
     "ZMNVungle",
     R"({"appId": "a"})",
     R"({"appId": "a"})",
     {"interstitial", "incentivizedInterstitial"},
     {},
     "hasInterstitialReady"},
    {"chartboost",
     "ZMNChartboost",
     R"({"appId": "a", "appSignature": "s"})",
     R"({"appId": "a", "appSignature": "s"})",
     {"interstitial", "incentivizedInterstitial", "moreGames"},
     {},
     "cacheInterstitial Garden"},
};

bool serves(const Bridge& bridge, std::string_view type) {
    return std::ranges::find(bridge.types, type) != bridge.types.end();
}

std::string entryOf(const Bridge& bridge) {
    std::string types;
    for (const std::string_view type : bridge.types)
        types += fmt::format("{}\"{}\"", types.empty() ? "" : ", ", type);
    // Doubled braces come out as single ones. The last field is the settings object itself, not a
    // string holding it.
    return fmt::format(R"({{"name": "{}", "enabled": true, "weight": 1, "type": [{}], "networkParams": {}}})",
                       bridge.key, types, bridge.params);
}

/// An ad document that lists the bridges, with a placement "Garden" that is fetched at once.
std::string documentOf(std::span<const Bridge> bridges) {
    std::string networks;
    std::string interstitials;
    for (const Bridge& bridge : bridges) {
        networks += (networks.empty() ? "" : ",\n") + entryOf(bridge);
        // Only networks with interstitials join the placement's list. Amazon, which has just
        // banners, is still listed among the networks.
        if (serves(bridge, "interstitial"))
            interstitials += fmt::format("{}\"{}\"", interstitials.empty() ? "" : ", ", bridge.key);
    }
    return fmt::format(R"({{"networks": [{}],
        "types": {{"interstitials": {{"Garden": {{"initialLoadPriority": 0, "networks": [{}]}}}}}}}})",
                       networks, interstitials);
}

/// The device information of a phone whose advertising id is "ad-1".
class AdvertisingId final : public ZMNNativeInfo {
public:
    // Claims this one operation only, so the user agent below is not announced as on offer.
    bool offers(Operation operation) const override { return operation == Operation::AdvertisingId; }
    std::string getUserAgent() override { return "agent"; }
    std::optional<std::string> getAdvertisingId() override { return "ad-1"; }
};

// Runs a game with recording extensions on a chosen device. A test may launch several times; each
// launch replaces the game, and references to the earlier game or its extensions must not be used
// after that.
class AdBridgesTest : public testing::Test {
protected:
    /// The extensions have ads ready when they are `stocked`.
    void launch(const std::string& document, bool stocked = false, Device device = iPhone()) {
        // The Google build is where AdColony's "store:google" comes from, and the app store id
        // below ends up in MoPub's init.
        zm::ZMConfig config = TestCore::googleBuild();
        config.appstoreID = "123";
        game.emplace(folders, document.c_str(),
                     LibrarySetup{.options = {.device = std::move(device)}, .config = config});
        extensions = &RecordingAdExtensions::installIn(game->engine());
        // Left out when a test wants a device that can't tell its advertising id.
        if (hasAdvertisingId)
            game->engine().extensions().install<ZMNNativeInfo>(std::make_shared<AdvertisingId>());
        supersonic = std::make_shared<RecordingAdExtension>();
        // Supersonic's extension is looked up as a module by its path and not among the installed
        // extensions, so its recorder is provided separately.
        game->services().modules.provide<NativeAdExtension>("plugin.supersonic",
                                                            [this] { return supersonic; });
        // Set before the start, so that a bridge which asks for readiness during its first load
        // gets the intended answer.
        for (const auto& [name, native] : extensions->extensions)
            native->interstitialReady = native->rewardedReady = stocked;
        supersonic->interstitialReady = supersonic->rewardedReady = stocked;
        // With the anchor set next, this is the middle of the lower edge of a 320 by 568 screen,
        // which the banner column of the table relies on.
        game->ads().setBannerPosition({160, 568});
        game->ads().setBannerAnchorPoint(ZMAds::bottomCenter);
        // Comes last: from here on the document is acted on, and extensions, stock and banner
        // position must be in place.
        game->start();
    }

    RecordingAdExtension& extension(std::string_view name) {
        // Supersonic's recorder is kept outside the collection, so its name has to be caught
        // before the lookup.
        return name == "plugin.supersonic" ? *supersonic : (*extensions)[std::string(name)];
    }

    // Declared before the game so that the folders outlive it, and shared by successive launches
    // of a test.
    TestFolders folders;
    // Read during launch, so a test has to change it before launching again.
    bool hasAdvertisingId = true;
    std::optional<TestAds> game;
    // Points at what was installed in the current game's engine and is not owned here, so it is of
    // no use once that game is gone.
    RecordingAdExtensions* extensions = nullptr;
    std::shared_ptr<RecordingAdExtension> supersonic;
};

TEST_F(AdBridgesTest, ADocumentThatNamesEveryNetworkSetsUpEachExtensionOnce) {
    launch(documentOf(kBridges));
    for (const Bridge& bridge : kBridges) {
        SCOPED_TRACE(bridge.key);
        RecordingAdExtension& native = extension(bridge.extension);
        // Fills in the build's version, which AdColony's expected client options contain.
        const std::string init = text::replaced(bridge.init, "VERSION", game->services().build.version);
        // Compared as parsed JSON, so spacing and the order of keys don't matter.
        EXPECT_EQ(native.initSettings(), Json::parse(init));
        // Recorded names consist of the call and its argument, so the full text is put together
        // before counting.
        EXPECT_EQ(std::ranges::count(native.names(), std::string("init ") + native.argumentOf("init")), 1);
        // MoPub registers the video callbacks too, although its row lists no rewarded type.
        EXPECT_EQ(native.called("registerVideoCallbacks"),
                  serves(bridge, "incentivizedInterstitial") || bridge.key == "mopub");
    }
}

TEST_F(AdBridgesTest, EachNetworkServesItsTypesThroughTheManagers) {
    for (const Bridge& bridge : kBridges) {
        SCOPED_TRACE(bridge.key);
        // A document with this one network, so no other can answer in its place.
        launch(documentOf({&bridge, 1}), true);
        RecordingAdExtension& native = extension(bridge.extension);
        // Gives the initial load time to run, including bridges that answer on a later tick.
        game->frames(2);

        if (serves(bridge, "interstitial")) {
            EXPECT_THAT(native.names(), Contains(std::string(bridge.cache)));
            // A bridge that asks for readiness finds the stocked extension by itself. One that
            // requested a load has to be told that it arrived, under the name it used in the
            // request, which Playhaven writes in lower case.
            if (bridge.cache.starts_with("cacheInterstitial"))
                native.interstitialLoaded(true, bridge.key == "playhaven" ? "garden" : "Garden");
            game->frames(2);
            EXPECT_TRUE(game->ads().showInterstitial("Garden"));
            EXPECT_TRUE(native.called("showInterstitial"));
            native.interstitialClosed();
        }
        if (serves(bridge, "incentivizedInterstitial")) {
            // The callback is empty if the bridge registered none, so it is tested before the
            // call.
            if (native.rewardedLoaded && native.called("cacheIncentivizedInterstitial"))
                native.rewardedLoaded(true);
            game->frames(2);
            ASSERT_TRUE(game->ads().hasIncentivizedOfferAvailable());
            std::vector<bool> rewards;
            game->ads().showIncentivizedOffer([&rewards](bool earned) { rewards.push_back(earned); });
            ASSERT_TRUE(native.called("showIncentivizedInterstitial"));
            native.rewardedClosed(true);
            game->frames(2);
            // Exactly one answer may arrive for one video, even after further frames.
            EXPECT_THAT(rewards, ElementsAre(true));
        }
        if (serves(bridge, "banner")) {
            game->ads().showBanner();
            game->frames();
            // Both the corner and the size or id must match the row, as the recorder writes them
            // in one text.
            EXPECT_EQ(native.argumentOf("showBanner"), bridge.banner);
        }
        if (serves(bridge, "moreGames")) {
            game->ads().showMoreGames();
            EXPECT_TRUE(native.called("showMoreGames"));
        }
        EXPECT_THAT(game->errors, IsEmpty());
        game.reset();
    }
}

/// The bridges as the managers call them, without a document.
class BridgeTest : public AdBridgesTest {
protected:
    // Launches with an empty document, so the start sets up no network and a test sees only its
    // own calls.
    explicit BridgeTest(Device device = iPhone()) { launch("", false, std::move(device)); }

    // Finds the module for a key and then the instance of that name. A module that returns no
    // instance is used itself.
    AdNetworkModule& bridge(std::string_view key) {
        auto module = game->services().modules.require<AdNetworkModule>(NetworkLoader::modulePath(key));
        if (auto instance = module->getInstance(std::string(key)))
            module = instance;
        // Holds on to the module so that the returned reference stays valid. The list may grow,
        // since the reference is to the module and not to an entry.
        kept.push_back(module);
        return *module;
    }

    bool init(std::string_view key, std::string_view params, const AdCallbacks& callbacks = {}) {
        return bridge(key).init(Json::parse(params), callbacks);
    }

    /// What a prepare answered within the call: nothing, no ad or an ad. A later answer lands in a copy
    /// that outlives the call, since the bridge keeps the callback.
    std::optional<PreparedAdPtr> prepareNow(AdNetworkModule& network, const std::string& placement) {
        auto answer = std::make_shared<std::optional<PreparedAdPtr>>();
        network.prepareInterstitial(placement, [answer](PreparedAdPtr ad) { *answer = std::move(ad); });
        return *answer;
    }

    // Modules handed out so far. Repeated requests for one key add it again, which does no more
    // than hold it once more.
    std::vector<std::shared_ptr<AdNetworkModule>> kept;
};

TEST_F(BridgeTest, ItSetsUpOnceAndHandsEveryManagerItsCallbacks) {
    int closes = 0;
    const AdCallbacks interstitials{.interstitial =
                                        AdCallbacks::Interstitial{.close = [&closes] { ++closes; }}};
    const AdCallbacks banners{.banner = AdCallbacks::Banner{.blockUI = [] {}}};
    EXPECT_TRUE(init("mmedia", R"({"bannerId": "b", "interstitialId": "i"})", interstitials));
    // Empty settings would be refused if they were checked, so the success shows that the first
    // init still counts.
    EXPECT_TRUE(init("mmedia", "{}", banners)) << "the second does not check again";
    RecordingAdExtension& native = extension("ZMNMMedia");
    // The close callback is registered ahead of init. There is one init for the two calls, and the
    // interface block stands at the end because its callback came with the second.
    EXPECT_THAT(native.names(), ElementsAre("registerInterstitialClosedCallback",
                                            R"(init {"bannerId":"b","interstitialId":"i"})",
                                            "setAutorefresh false", "registerBannerLoadedCallback",
                                            "registerInterstitialLoadedCallback", "registerBlockInterface"));
    // The first manager's callback must survive the second manager's init.
    native.interstitialClosed();
    EXPECT_EQ(closes, 1);
}

TEST_F(BridgeTest, MissingSettingsAreRefusedWithTheNetworksMessage) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"adx-1", "ZMAds :: Error :: ZMAdX requires at least a bannerId or an interstitialId"},
        {"mmedia", "ZMAds :: Error :: ZMMMedia requires at least a bannerId or an interstitialId"},
        {"mopub", "ZMAds :: Error :: ZMMoPub requires at least one bannerId or one interstitialId"},
        {"smaato", "ZMAds :: Error :: ZMSmaato requires at least one bannerId or one interstitialId"},
        {"inmobi", "ZMAds :: Error :: ZMInMobi requires appId"},
        {"startapp", "ZMAds :: Error :: ZMStartApp requires devId and appId"},
        {"playhaven", "ZMPlayhaven requires appToken and appSecret"},
        {"amazon", "ZMAmazonAds requires appId"},
        {"vungle", "ZMVungle - missing app info"},
        {"chartboost", "ZMChartboost - missing app info"},
    };
    for (const auto& [key, message] : cases) {
        SCOPED_TRACE(key);
        try {
            init(key, "{}");
            // Reached only if init didn't throw.
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(error.what(), message);
        }
        // Looks up the extension's name by key. The result is used without a check, so each key
        // listed here needs a row in the table.
        const auto row = std::ranges::find(kBridges, key, &Bridge::key);
        // The settings must be refused before the extension hears of them.
        EXPECT_FALSE(extension(row->extension).called("init"));
    }
}

TEST_F(BridgeTest, TheSecondOfTwoInstancesShowsItsOwnBanner) {
    ASSERT_TRUE(init("adx-1", R"({"bannerId": "one"})"));
    ASSERT_TRUE(init("adx-2", R"({"bannerId": "two"})"));
    std::vector<bool> loaded;
    bridge("adx-2").showBanner({160, 568}, ZMAds::bottomCenter,
                               [&loaded](bool shown) { loaded.push_back(shown); });
    // Each numbered instance has an extension of its own, so the first must not hear of the
    // second's banner.
    EXPECT_FALSE(extension("ZMNAdX-1").called("showBanner"));
    // The caller's answer waits for this report from the extension.
    extension("ZMNAdX-2").bannerLoaded(true);
    EXPECT_THAT(loaded, ElementsAre(true));
    EXPECT_EQ(extension("ZMNAdX-2").initSettings(), Json::parse(R"({"bannerId": "two"})"));
}

TEST_F(BridgeTest, WithoutAnIdOfTheDeviceClassThatKindOfAdIsNeverAsked) {
    // On a phone only the banner id applies, so there is no interstitial id to give to init. The
    // setup still succeeds.
    ASSERT_TRUE(init("mopub", R"({"phoneBannerId": "b", "tabletInterstitialId": "t"})"));
    RecordingAdExtension& native = extension("ZMNMoPub");
    EXPECT_FALSE(native.called("init"));
    // An answer of no ad within the call, not a missing answer, so the manager can go on to
    // another network at once.
    EXPECT_EQ(prepareNow(bridge("mopub"), "Garden"), PreparedAdPtr());
    EXPECT_FALSE(native.called("cacheInterstitial"));
    bridge("mopub").showBanner({0, 0}, ZMAds::topLeft, [](bool) {});
    EXPECT_EQ(native.argumentOf("showBanner"), "0,0 - phone b");
}

TEST_F(BridgeTest, AHeldInterstitialAnswersAtOnceUntilTheExtensionLosesIt) {
    ASSERT_TRUE(init("playhaven", R"({"appToken": "t", "appSecret": "s"})"));
    AdNetworkModule& playhaven = bridge("playhaven");
    RecordingAdExtension& native = extension("ZMNPlayhaven");
    // No answer yet, because the request has gone to the extension and the ad is still to come.
    EXPECT_EQ(prepareNow(playhaven, "EntryTransition"), std::nullopt);
    EXPECT_EQ(native.argumentOf("cacheInterstitial"), "entrytransition");
    native.interstitialLoaded(true, "entrytransition");
    const PreparedAdPtr ad = playhaven.getPreparedInterstitial("EntryTransition");
    ASSERT_TRUE(ad);
    // The ad carries the game's spelling of the placement, although the extension reported it in
    // lower case.
    EXPECT_EQ(ad->screen, "EntryTransition");
    EXPECT_EQ(playhaven.getPreparedInterstitial("Garden"), nullptr);

    // Emptied so that the next checks see only what is asked from here on.
    native.calls.clear();
    // The ad in hand is returned within the call and the extension isn't asked.
    EXPECT_EQ(prepareNow(playhaven, "EntryTransition"), ad);
    EXPECT_THAT(native.names(), IsEmpty());
    native.interstitialReady = false;
    // Validating asks the extension once, and the answer no makes the bridge drop the ad it held.
    EXPECT_FALSE(playhaven.validateCache(ad));
    EXPECT_THAT(native.names(), ElementsAre("hasInterstitialReady entrytransition"));
    EXPECT_EQ(playhaven.getPreparedInterstitial("EntryTransition"), nullptr);
    EXPECT_EQ(prepareNow(playhaven, "EntryTransition"), std::nullopt) << "asks the extension again";
}

TEST_F(BridgeTest, AnUnknownTabletSizeKeepsInMobiFromStartingOnATabletOnly) {
    EXPECT_TRUE(init("inmobi", R"({"appId": "a", "tabletBannerSize": "huge"})")) << "a phone ignores it";
    game.reset();
    // The same settings on a tablet, where the banner size is actually looked up.
    launch("", false, {.platformName = "iPhone OS", .model = "iPad"});
    try {
        init("inmobi", R"({"appId": "a", "tabletBannerSize": "huge"})");
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "ZMAds :: Error :: ZMInMobi received unknown bannerSize: huge (tablet: "
                  "true, info.tabletBannerSize: huge)");
    }
    EXPECT_FALSE(extension("ZMNInMobi").called("init"));
}

TEST_F(BridgeTest, WithoutExtensionsNothingIsAskedAndNothingWaits) {
    game.reset();
    // A game without the recorders, so the earlier references to extensions are not used from here
    // on.
    game.emplace(folders, "");
    for (const std::string_view key : {"inmobi", "mmedia", "adcolony", "vungle", "chartboost"}) {
        SCOPED_TRACE(key);
        AdNetworkModule& network = bridge(key);
        EXPECT_FALSE(network.isAvailable());
        // These settings satisfy the checks of all five networks, so the refusal is due to the
        // absent extension and no error is thrown.
        EXPECT_FALSE(
            network.init(Json::parse(R"({"appId": "a", "appSignature": "s", "bannerId": "b"})"), {}));
    }
    EXPECT_TRUE(game->printed("Native extension ZMNInMobi not found"));
    EXPECT_EQ(prepareNow(bridge("mmedia"), "Garden"), PreparedAdPtr());
    // Stays empty unless the callback runs, which tells an immediate no from no answer at all.
    std::optional<bool> banner;
    bridge("mmedia").showBanner({}, {}, [&banner](bool loaded) { banner = loaded; });
    EXPECT_EQ(banner, false);
}

TEST_F(BridgeTest, TheSharedVideoIsWithdrawnFromTheManagerThatDidNotUseIt) {
    std::vector<std::string> heard;
    // Makes a callback that notes its own label, so the list shows which manager was told and in
    // which order.
    const auto hear = [&heard](std::string what) {
        return [&heard, what](const PreparedAdPtr&) { heard.push_back(what); };
    };
    const AdCallbacks callbacks{
        .interstitial = AdCallbacks::Interstitial{.close = [&heard] { heard.emplace_back("closed"); },
                                                  .invalidate = hear("interstitial withdrawn")},
        .incentivizedInterstitial =
            AdCallbacks::IncentivizedInterstitial{.invalidate = hear("video withdrawn")}};
    ASSERT_TRUE(init("vungle", R"({"appId": "a"})", callbacks));
    AdNetworkModule& vungle = bridge("vungle");
    RecordingAdExtension& native = extension("ZMNVungle");

    EXPECT_EQ(prepareNow(vungle, "Garden"), std::nullopt) << "answers on a later tick";
    // Lets the pending answer go out while nothing is ready yet.
    game->frames();
    native.interstitialReady = true;
    const PreparedAdPtr video = vungle.getPreparedIncentivizedInterstitial();
    ASSERT_TRUE(video);
    // Vungle has one video for both kinds, so the two managers get the same object.
    EXPECT_EQ(vungle.getPreparedInterstitial("Garden"), video);

    vungle.displayInterstitial(video, "Garden");
    EXPECT_EQ(native.argumentOf("showInterstitial"), "Garden");
    // Showing it as an interstitial uses it up, so only the manager of rewarded videos is told to
    // give it back.
    EXPECT_THAT(heard, ElementsAre("video withdrawn"));
    vungle.displayInterstitial(video, "Garden");
    EXPECT_THAT(heard, ElementsAre("video withdrawn", "closed")) << "an ad used elsewhere closes at once";

    const PreparedAdPtr next = vungle.getPreparedInterstitial("Garden");
    // The used object is not handed out again; a new one stands for the next video.
    ASSERT_NE(next, video);
    native.rewardedInvalidated();
    // When the extension itself withdraws the video, nobody has used it, so both managers are
    // told.
    EXPECT_THAT(heard, ElementsAre("video withdrawn", "closed", "interstitial withdrawn", "video withdrawn"));

    std::vector<bool> rewards;
    vungle.showIncentivizedInterstitial(next, [&rewards](bool earned) { rewards.push_back(earned); });
    // The refusal comes a little after the call, not within it.
    game->wait(20ms);
    EXPECT_THAT(rewards, ElementsAre(false));
    // A withdrawn ad earns nothing and never reaches the extension.
    EXPECT_FALSE(native.called("showIncentivizedInterstitial"));
}

TEST_F(BridgeTest, AVideoBlocksTheInterfaceBeforeTheExtensionIsAsked) {
    ASSERT_TRUE(init("vungle", R"({"appId": "a"})"));
    RecordingAdExtension& native = extension("ZMNVungle");
    native.interstitialReady = true;
    std::vector<std::string> order;
    // Notes how many calls the extension had received when the interface was blocked.
    const Subscription blocking = game->services().notifications.registerListener(
        kZMWillBlockUI, [&] { order.push_back(std::to_string(native.calls.size())); });
    AdNetworkModule& vungle = bridge("vungle");
    const std::size_t before = native.calls.size();
    vungle.showIncentivizedInterstitial(vungle.getPreparedIncentivizedInterstitial(), [&order](bool earned) {
        order.push_back(earned ? "earned" : "missed");
    });
    // The one call counted is the readiness question of fetching the video. The show itself comes
    // after the block, as the next check confirms.
    ASSERT_THAT(order, ElementsAre(std::to_string(before + 1)));
    EXPECT_EQ(native.calls.back().name, "showIncentivizedInterstitial");
    native.rewardedClosed(true);
    EXPECT_THAT(order, ElementsAre(std::to_string(before + 1), "earned"));
}

TEST_F(BridgeTest, WhileChartboostIsUpTheBackKeyIsItsOwn) {
    int gameBacks = 0;
    // Stands for the game's own back handler, which should get the key only while no ad claims it.
    const Subscription home = game->services().backKey.insertBackKeyListener([&gameBacks] { ++gameBacks; });
    int closes = 0, failures = 0;
    const AdCallbacks callbacks{.interstitial = AdCallbacks::Interstitial{.close = [&closes] { ++closes; }},
                                .moreGames = AdCallbacks::MoreGames{.close = [&closes] { ++closes; },
                                                                    .fail = [&failures] { ++failures; }}};
    ASSERT_TRUE(init("chartboost", R"({"appId": "a", "appSignature": "s"})", callbacks));
    AdNetworkModule& chartboost = bridge("chartboost");
    RecordingAdExtension& native = extension("ZMNChartboost");

    // Two placements are loaded side by side, and each report must reach its own.
    EXPECT_EQ(prepareNow(chartboost, "Garden"), std::nullopt);
    EXPECT_EQ(prepareNow(chartboost, "MagicBook"), std::nullopt);
    native.interstitialLoaded(true, "Garden");
    native.interstitialLoaded(true, "MagicBook");
    const PreparedAdPtr garden = chartboost.getPreparedInterstitial("Garden");
    ASSERT_TRUE(garden);
    EXPECT_EQ(garden->screen, "Garden");
    EXPECT_NE(chartboost.getPreparedInterstitial("MagicBook"), garden);

    chartboost.displayInterstitial(garden, "Garden");
    game->back();
    EXPECT_EQ(native.argumentOf("showInterstitial"), "Garden");
    // During the ad the key is passed on to the extension and the game doesn't see it.
    EXPECT_TRUE(native.called("backKeyPressed"));
    EXPECT_EQ(gameBacks, 0);
    native.interstitialClosed();
    game->back();
    EXPECT_EQ(gameBacks, 1);
    EXPECT_EQ(closes, 1);

    chartboost.showMoreGames();
    // Shown twice but closed once. If each show added a back handler, one would be left over and
    // swallow the next press.
    chartboost.showMoreGames();
    native.moreGamesClosed();
    game->back();
    EXPECT_EQ(gameBacks, 2) << "one handler, however often the page was shown";
    native.moreGamesFailed();
    // The second report changes nothing, since the first used up the failure callback.
    native.moreGamesFailed();
    EXPECT_EQ(failures, 1) << "a close leaves the failure armed, a failure disarms it";
}

TEST_F(BridgeTest, SupersonicWaitsForAnAdvertisingIdAndTriesAgainAtTheNextInit) {
    game.reset();
    // Has to be changed before the launch, which installs the device information.
    hasAdvertisingId = false;
    launch("");
    EXPECT_FALSE(init("supersonic", R"({"appKey": "k"})"));
    EXPECT_TRUE(game->printed("ZMAds :: Warning :: Failed to get Advertising Id - Skipping Supersonic Init"));
    EXPECT_FALSE(supersonic->called("init"));
    // A failed init is not remembered as done. The second attempt asks for the id again and prints
    // the warning a second time.
    EXPECT_FALSE(init("supersonic", R"({"appKey": "k"})"));
    EXPECT_EQ(
        std::ranges::count(game->console,
                           "ZMAds :: Warning :: Failed to get Advertising Id - Skipping Supersonic Init"),
        2);
}

TEST_F(BridgeTest, OnAndroidTheFirstBackPressDuringAMobileCoreAdIsSwallowed) {
    game.reset();
    launch("", false, Device::phone());
    int gameBacks = 0;
    const Subscription home = game->services().backKey.insertBackKeyListener([&gameBacks] { ++gameBacks; });
    // The interstitial callbacks come without a close, yet the extension still needs one to call.
    ASSERT_TRUE(init("mobilecore", "{}", {.interstitial = AdCallbacks::Interstitial{}}));
    RecordingAdExtension& native = extension("ZMNMobileCore");
    EXPECT_TRUE(native.called("registerInterstitialClosedCallback")) << "an empty close stands in";
    AdNetworkModule& mobileCore = bridge("mobilecore");
    // The result is not needed here, as the ad arrives with the report on the next line.
    prepareNow(mobileCore, "Garden");
    native.interstitialLoaded(true, "");

    mobileCore.displayInterstitial(mobileCore.getPreparedInterstitial("Garden"), "Garden");
    // The handler set for the ad takes this press and is gone afterwards, so the second press
    // reaches the game.
    game->back();
    EXPECT_EQ(gameBacks, 0);
    game->back();
    EXPECT_EQ(gameBacks, 1);

    prepareNow(mobileCore, "Garden");
    native.interstitialLoaded(true, "");
    mobileCore.displayInterstitial(mobileCore.getPreparedInterstitial("Garden"), "Garden");
    // The extension can also remove the handler before any press, and then the first one goes
    // straight to the game.
    native.removeBackKeyListener();
    game->back();
    EXPECT_EQ(gameBacks, 2) << "the extension took the handler away when its ad went";
}

TEST(NativeInfoTest, SizesAreMultipliedAndPointsDividedByTheContentScale) {
    struct Case {
        Device device;
        Vec2 scale;
        Size banner;
    };
    // A tall phone letterboxes 320 by 568 units, a tablet 360 by 480.
    const Case cases[] = {
        {{.platformName = "iPhone OS", .model = "iPhone"}, {1, 1}, {728, 90}},
        {{.platformName = "iPhone OS", .model = "iPad", .pixels = {1536, 2048}},
         {0.46875, 0.46875},
         {341.25, 42.1875}},
        {{.platformName = "Android", .pixels = {640, 1136}, .widthInInches = 2, .heightInInches = 3.55},
         {1, 1},
         {728, 90}},
        {{.platformName = "WinPhone", .pixels = {640, 1136}}, {0.5, 0.5}, {728, 90}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.device.platformName + " " + each.device.model);
        TestFolders folders;
        TestCore core(folders, {.device = each.device});
        const ZMNativeInfo info(core.services());
        // The scale is content units per native unit. The tablet's 1536 pixels are 768 points, and
        // 360 / 768 = 0.46875. The Android phone has 640 pixels on 2 inches, 320 per inch, which
        // makes 320 native units and a scale of 1. WinPhone counts raw pixels, so 320 / 640 = 0.5.
        EXPECT_EQ(info.calculateHostToNativeScale(), each.scale);
        // On the tablet 728 * 0.46875 = 341.25 and 90 * 0.46875 = 42.1875. The WinPhone row
        // expects the size unchanged in spite of its scale.
        EXPECT_EQ(info.convertHostSizeToNative({728, 90}), each.banner);
        const Vec2 corner{core.services().screen.screenLeft, core.services().screen.screenTop};
        // Points are measured from the screen's corner, which letterboxing can move away from
        // zero. On the tablet an offset of 150,300 becomes 320,640.
        EXPECT_EQ(info.convertHostPointToNative(corner + Vec2{150, 300}),
                  (Vec2{150 / each.scale.x, 300 / each.scale.y}));
        EXPECT_THAT(info.getUserAgent(), testing::HasSubstr("CPU iPhone OS 4_2")) << "without the extension";
    }
}

} // namespace
} // namespace mw::zm
