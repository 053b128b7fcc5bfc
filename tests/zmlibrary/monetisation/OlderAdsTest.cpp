/*
 * Checks ad sources whose outside half is replaced: a native-ad network and the Leadbolt plug-in
 * talk to scripted extensions, and the HTML interstitial and the ads overlay load pages from a
 * local server. The scripted halves record what they are asked and keep the listener, so a test
 * decides when an answer or event arrives. An extension has to be installed before its network
 * module is initialised. Prepared ads then go from the prepare call through a callback to the call
 * that shows them.
 */
#include "base/Json.h"
#include "engine/native/Extensions.h"
#include "engine/scene/Scene.h"
#include "support/engine/LoopbackServer.h"
#include "support/monetisation/TestMonetisation.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/monetisation/ads/NetworkLoader.h"
#include "zmlibrary/monetisation/ads/ZMAdsOverlay.h"
#include "zmlibrary/monetisation/ads/ZMInterstitialHTML.h"
#include "zmlibrary/monetisation/ads/plugins/PluginAds.h"
#include "zmlibrary/monetisation/shop/ZMProducts.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using namespace mw::test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// The request client of the native-ad network, which answers with one ad whose icon the test has drawn.
struct ScriptedRequests final : NativeAdRequests {
    // One listener is kept, so an answer reaches the latest request; a test that wants to answer
    // an earlier one has to do so before asking again.
    void request(const Parameters& parameters, std::function<void(const Answer&)> listener) override {
        asked.push_back(parameters);
        answer = std::move(listener);
    }

    std::vector<Parameters> asked;
    std::function<void(const Answer&)> answer;
};

/// The Leadbolt plug-in, which reports what the test tells it to.
struct ScriptedPlugin final : LeadboltPlugin {
    void start(const std::string& apiKey, Listener given) override {
        calls.push_back("start " + apiKey);
        listener = std::move(given);
    }
    void loadModuleToCache(const std::string& kind) override { calls.push_back("cache " + kind); }
    void loadModule(const std::string& kind) override { calls.push_back("show " + kind); }

    std::vector<std::string> calls;
    Listener listener;
};

class OlderAdsTest : public testing::Test {
protected:
    OlderAdsTest() { folders.addShippedResources(); }

    AdNetworkModule& network(std::string_view name) {
        // The shared pointer goes into kept so that the returned reference stays valid for the
        // whole test. Growth of the vector moves the pointers, not the modules.
        kept.push_back(game->services().modules.require<AdNetworkModule>(NetworkLoader::modulePath(name)));
        return *kept.back();
    }

    TestFolders folders;
    std::optional<TestMonetisation> game{
        std::in_place, folders,
        MonetisationConfig{.ads = ZMAdsConfig{.removeAdsProductName = "NoAds"},
                           .products = ZMProductsConfig{
                               {"NoAds", {.purchaseCredits = {{"noAds", 1}}, .productId = "store.noads"}}}}};
    std::vector<std::shared_ptr<AdNetworkModule>> kept;
};

TEST_F(OlderAdsTest, ANativeAdAsksForItsIconAtTwiceItsSize) {
    auto requests = std::make_shared<ScriptedRequests>();
    game->engine().extensions().install<NativeAdRequests>(requests);
    AdNetworkModule& pubnative = network("pubnative");
    EXPECT_THROW(pubnative.init(Json::object(), {}), Error);
    // A bad screen doesn't fail the whole setup: Broken has a width given as text and no height,
    // yet init() succeeds, and the refusal comes when that placement is prepared, just as for an
    // unknown one.
    ASSERT_TRUE(pubnative.init(Json::parse(R"({"app_token": "tok", "screens": {
        "Shelf": {"icon_size": {"width": 50, "height": 50}, "parameters": {"icon_size": "1x1", "zone": 3}},
        "Wide": {"icon_size": {"width": 40, "height": 20}, "parameters": {"banner_size": "300x250"}},
        "Broken": {"icon_size": {"width": "50"}}}})"),
                               {}));

    std::vector<PreparedAdPtr> answers;
    const auto keep = [&answers](PreparedAdPtr ad) { answers.push_back(std::move(ad)); };
    for (const char* placement : {"Broken", "Nowhere"})
        pubnative.prepareNative(placement, keep);
    EXPECT_THAT(answers, IsEmpty()) << "the refusals come on the next tick";
    game->frames();
    EXPECT_THAT(answers, ElementsAre(nullptr, nullptr));

    pubnative.prepareNative("Wide", keep);
    EXPECT_THAT(requests->asked.back(), testing::Contains(Pair("banner_size", "300x250")));
    // The size asked for is computed, 2 x 50 = 100 each way, and wins over the icon_size among the
    // parameters. A banner_size given there does replace the default, as Wide shows, while Shelf
    // gets 1200x627. The number 3 is sent as text, and the matcher fixes the order of the pairs
    // too.
    pubnative.prepareNative("Shelf", keep);
    EXPECT_THAT(requests->asked.back(),
                ElementsAre(Pair("app_token", "tok"), Pair("bundle_id", game->services().build.bundleId),
                            Pair("ad_count", "1"), Pair("icon_size", "100x100"), Pair("zone", "3"),
                            Pair("banner_size", "1200x627")));

    // The network names its icon by a bare file name, which is looked up in the caches folder, so
    // the drawn image has to be copied there before the answer is given.
    folders.addImage("caches-icon.png", {100, 100}, {1, 0, 0});
    const auto caches = game->engine().files().folder(Directory::Caches);
    std::filesystem::create_directories(caches);
    std::filesystem::copy_file(folders.resources.path() / "caches-icon.png", caches / "icon.png");
    int impressions = 0, opened = 0;
    requests->answer({.ads = {{.iconFile = "icon.png",
                               .open = [&opened] { ++opened; },
                               .confirmImpression = [&impressions] { ++impressions; }}}});
    ASSERT_TRUE(answers.back());
    // Creating the view is what confirms the impression, before anything is tapped. The 100x100
    // image fills 50x50 units, the size that the screen asked for.
    const auto view = pubnative.createNative(answers.back(), "Shelf", {});
    auto* icon = dynamic_cast<NativeAdIcon*>(view.get());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->image()->contentBounds().size(), (Size{50, 50}));
    EXPECT_EQ(impressions, 1);
    icon->open();
    EXPECT_EQ(opened, 1);
}

TEST_F(OlderAdsTest, LeadboltHoldsTheBackKeyOnceWhileItsAdIsUp) {
    auto plugin = std::make_shared<ScriptedPlugin>();
    game->engine().extensions().install<LeadboltPlugin>(plugin);
    AdNetworkModule& leadbolt = network("leadbolt");
    int closes = 0;
    const AdCallbacks callbacks{.interstitial = AdCallbacks::Interstitial{.close = [&closes] { ++closes; }}};
    ASSERT_TRUE(leadbolt.init(Json{{"apiKey", "key"}}, callbacks));
    // The second init() succeeds without starting the plug-in again: the calls below hold one
    // start, with the first key.
    EXPECT_TRUE(leadbolt.init(Json{{"apiKey", "other"}}, callbacks)) << "a second manager may use it too";

    PreparedAdPtr ad;
    leadbolt.prepareInterstitial("Garden", [&ad](PreparedAdPtr given) { ad = std::move(given); });
    plugin->listener("onModuleCached");
    ASSERT_TRUE(ad);
    leadbolt.displayInterstitial(ad, "Garden");
    EXPECT_THAT(plugin->calls, ElementsAre("start key", "cache inapp", "show inapp"));
    ZMBackKeyListeners& backKey = game->services().backKey;
    // The plug-in may report the same ad as loaded twice. The lock must be taken once for both, or
    // the single close that follows would leave the back key held.
    plugin->listener("onModuleLoaded");
    plugin->listener("onModuleLoaded");
    EXPECT_TRUE(backKey.isLocked());
    plugin->listener("onModuleClosed");
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(backKey.isLocked()) << "until a moment after";
    // The key is released a little after the close, so the test has to let time pass before it
    // finds the lock gone.
    game->wait(20ms);
    EXPECT_FALSE(backKey.isLocked());

    leadbolt.prepareInterstitial("Garden", [&ad](PreparedAdPtr given) { ad = std::move(given); });
    plugin->listener("onModuleCached");
    leadbolt.displayInterstitial(ad, "Garden");
    plugin->listener("onModuleFailed");
    EXPECT_EQ(closes, 2) << "an ad that fails to show counts as closed";
}

class HtmlInterstitialTest : public OlderAdsTest {
protected:
    // Serves the page and points the interstitial at it, with one parameter whose value holds a
    // space, so that the two request types can be told apart. It may be called again within a
    // test.
    void load(std::string page, std::string_view type = "GET") {
        server.serve("/ad", {.body = std::move(page)});
        html.init(
            Json{{"requestUrl", server.url("/ad")},
                 {"requestType", type},
                 {"requestParams", Json{{"a", "x y"}}}},
            [this] { heard.emplace_back("click"); }, [this] { heard.emplace_back("close"); });
    }

    // Waits for the answer, then half a second more so that the page is up before a test taps it.
    // The result is empty when no answer came, which differs from false, a page that could not be
    // shown.
    std::optional<bool> show() {
        std::optional<bool> loaded;
        html.showInterstitial("Garden", [&loaded](bool shown) { loaded = shown; });
        EXPECT_TRUE(game->waitUntil([&loaded] { return loaded.has_value(); }));
        game->wait(500ms);
        return loaded;
    }

    LoopbackServer server;
    ZMInterstitialHTML html{game->services()};
    std::vector<std::string> heard;
};

TEST_F(HtmlInterstitialTest, AGetEscapesItsValuesAndAPostSendsThemAsTheyStand) {
    // A space becomes a plus, a line feed becomes the pair CR LF, and é is escaped as its two
    // UTF-8 bytes, C3 and A9.
    EXPECT_EQ(ZMInterstitialHTML::escape("x y\n&é"), "x+y%0D%0A%26%C3%A9");
    load("");
    EXPECT_EQ(show(), false) << "an empty page is no page";
    EXPECT_EQ(server.requests().back().target, "/ad?a=x+y&");
    EXPECT_THAT(game->engine().scene().overlay().children(), IsEmpty());

    // A POST carries the same pair in its body with the space left as it is; the closing ampersand
    // is there in both forms.
    load("", "POST");
    show();
    const auto request = server.requests().back();
    EXPECT_EQ(request.body, "a=x y&");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.headers.at("Accept"), "text/html");
}

TEST_F(HtmlInterstitialTest, ALinkIsAClickAndTheCloseButtonOnlyACloseAndThePageStaysCached) {
    load(
        R"(<body style="background:#f4e9d0"><h1>Moon seeds</h1><p><a href="https://maker.test/seeds">Plant some</a></p>
            <p><a href="file:///etc/passwd">Secrets</a></p></body>)");
    html.cacheScreen("Garden");
    // The file is the sign that the page has been fetched. Showing it earlier could send a request
    // of its own, and the count of one below would no longer prove that the cache was used.
    ASSERT_TRUE(game->waitUntil(
        [this] { return std::filesystem::exists(folders.temporary.path() / "interstitialHTML.html"); }));
    game->frames();
    ASSERT_EQ(show(), true);
    game->keepShot("html-interstitial");
    EXPECT_EQ(server.requests().size(), 1u) << "the cached page was shown";
    game->tapText("Secrets");
    game->wait(100ms);
    EXPECT_THAT(heard, IsEmpty()) << "another file is no link";
    game->tapText("Plant some");
    game->wait(100ms);
    EXPECT_THAT(heard, ElementsAre("click"));
    EXPECT_THAT(game->host().openedURLs, ElementsAre("https://maker.test/seeds"));

    ASSERT_EQ(show(), true);
    const ZMScreenDimensions& screen = game->services().screen;
    // The close button has no text to look for, so it is tapped by position, 22 units in from the
    // top right corner. The list then gains a close and no second click.
    game->tap({screen.screenRight - 22, screen.screenTop + 22});
    game->wait(100ms);
    EXPECT_THAT(heard, ElementsAre("click", "close"));
}

TEST_F(OlderAdsTest, TheOverlayOffersToRemoveAdsUntilTheyAreBought) {
    LoopbackServer server;
    server.serve("/ad.html", {.body = R"(<body style="background:#2b3a67;color:white"><h1>Moonwarden</h1>
        <p>A diary of spells.</p></body>)"});
    auto overlay = game->engine().stage().add<ZMAdsOverlay>(game->services(), server.url("/ad.html"));
    overlay->enter();
    ASSERT_TRUE(game->waitUntil([this] { return game->findText("A diary of spells").has_value(); }));
    game->keepShot("ads-overlay");
    // The button buys the product that the fixture names in removeAdsProductName. The overlay
    // takes itself off the stage after that; the test's own pointer keeps it alive long enough to
    // see that it has no parent.
    game->tapText("Remove Ads");
    EXPECT_EQ(overlay->parent(), nullptr) << "the purchase closed it";
    EXPECT_EQ(game->services().credits.getCredits("noAds"), 1);

    // With the noAds credit owned, a new overlay comes up without the button.
    game->engine().stage().add<ZMAdsOverlay>(game->services(), server.url("/ad.html"));
    game->frames();
    EXPECT_FALSE(game->findText("Remove Ads"));
}

} // namespace
} // namespace mw::zm
