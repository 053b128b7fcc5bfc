/*
 * Tests the modules that exist for the WinPhone platform against a fake native side. A module call
 * becomes a named message with a JSON payload, which the tests read through names() and
 * payloadOf(); reports come back through native.send(), and direct return values are set
 * beforehand in native.answers. A name without an answer stands for a native side that stays
 * silent, and several tests check what a module makes of that. The modules are fetched by path
 * from the library's module registry, as the fixture's require() shows.
 */
#include "engine/native/Extensions.h"
#include "engine/net/Http.h"
#include "support/engine/LoopbackServer.h"
#include "support/services/FakeWinPhone.h"
#include "support/services/TestLibrary.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/monetisation/ads/NetworkLoader.h"
#include "zmlibrary/services/ZMLocalNotifications.h"
#include "zmlibrary/services/prompts/PromptParams.h"
#include "zmlibrary/services/prompts/ZMInteractionManager.h"
#include "zmlibrary/services/prompts/ZMRate.h"
#include "zmlibrary/services/winphone/WPDisplayWrapper.h"
#include "zmlibrary/services/winphone/WinPhoneAds.h"
#include "zmlibrary/services/winphone/WinPhoneServices.h"
#include "zmlibrary/services/winphone/ZMGAWrapper.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using namespace mw::test;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The library on the second phone platform, with its native side.
class WinPhoneTest : public testing::Test {
protected:
    // The platform name makes the library choose its WinPhone modules. native attaches to the
    // engine's events, so device has to be declared, and thus built, before it.
    WinPhoneTest()
        : device(folders, {}, {}, LibrarySetup{.options = {.device = {.platformName = "WinPhone"}}}),
          native(device.engine().events()) {}

    template <class Module>
    std::shared_ptr<Module> require(std::string_view path) {
        // The path selects the module; the template argument is the interface through which the
        // test sees it.
        return device.services().modules.require<Module>(path);
    }

    AdNetworkModule& network(const std::string& key) {
        auto module = require<AdNetworkModule>(NetworkLoader::modulePath(key));
        // A bridge that serves several keys returns an instance for this key. A single network
        // returns null and is used itself.
        if (auto instance = module->getInstance(key))
            module = instance;
        // The caller gets a bare reference, so the fixture keeps the module alive. Growth of the
        // vector moves the pointers, not the modules, and earlier references stay valid.
        kept.push_back(module);
        return *module;
    }

    TestFolders folders;
    TestLibrary device;
    FakeWinPhone native;
    std::vector<std::shared_ptr<AdNetworkModule>> kept;
};

TEST_F(WinPhoneTest, EachAdXBridgeSpeaksThroughAnInstanceOfItsOwn) {
    ASSERT_TRUE(network("adx-1").init(Json{{"bannerId", "one"}}, {}));
    ASSERT_TRUE(network("adx-2").init(Json{{"bannerId", "two"}, {"interstitialId", "i"}}, {}));
    // The number in the key carries over to the native name: "adx-2" becomes "WPAdx-2", which then
    // prefixes its calls and events. payloadOf() gives the newest payload, hence the second
    // instance.
    EXPECT_EQ(native.payloadOf("WP8AdxFactory-new"), (Json{{"instanceName", "WPAdx-2"}}));
    EXPECT_EQ(native.payloadOf("WPAdx-2-callInit"), (Json{{"bannerId", "two"}, {"interstitialId", "i"}}));

    std::vector<bool> loaded;
    // A repeated lookup of "adx-2" reaches the instance initialised above, not a fresh one.
    network("adx-2").showBanner({160, 480}, {}, [&loaded](bool shown) { loaded.push_back(shown); });
    const Json banner = native.payloadOf("WPAdx-2-callShowBanner");
    EXPECT_EQ(banner["onPhone"], "phone");
    EXPECT_THAT(native.names(), Not(Contains("WPAdx-1-callShowBanner")));
    native.send("WPAdx-2-bannerLoadedEvent", {{"success", true}});
    // An event for the first instance must not reach the callback of the second, so loaded keeps a
    // single entry.
    native.send("WPAdx-1-bannerLoadedEvent", {{"success", true}});
    EXPECT_THAT(loaded, ElementsAre(true));
}

TEST_F(WinPhoneTest, TheSingleNetworksTranslateTheirCallsAndReports) {
    int closes = 0;
    const AdCallbacks callbacks{.interstitial = AdCallbacks::Interstitial{.close = [&closes] { ++closes; }}};
    ASSERT_TRUE(
        network("smaato").init(Json{{"phoneBannerId", "120"}, {"phoneInterstitialId", "340"}}, callbacks));
    const Json init = native.payloadOf("WP8Smaato-callInit");
    EXPECT_EQ(init["bannerId"], 120);
    EXPECT_EQ(init["interstitialId"], 340);
    EXPECT_TRUE(init["publisherId"].is_number());

    AdNetworkModule& smaato = network("smaato");
    std::vector<bool> answers;
    smaato.prepareInterstitial("Garden", [&answers](PreparedAdPtr ad) { answers.push_back(ad != nullptr); });
    // Preparing merely starts the native caching; the callback is answered when the loaded event
    // arrives.
    EXPECT_THAT(native.names(), Contains("WP8Smaato-callCacheInterstitial"));
    native.send("WP8Smaato-interstitialLoadedEvent", {{"success", true}});
    ASSERT_THAT(answers, ElementsAre(true));
    // An ad was prepared, yet validation asks the native side again, and without an answer there
    // the ad does not count as ready.
    EXPECT_FALSE(smaato.validateCache(smaato.getPreparedInterstitial("Garden")))
        << "nobody answered: not ready";

    ASSERT_TRUE(network("inmobi").init(Json{{"appId", "a"}}, callbacks));
    EXPECT_EQ(native.payloadOf("WP8InMobi-callInit"), (Json{{"appId", "a"}}));
    std::vector<bool> banners;
    network("inmobi").showBanner({0, 0}, {}, [&banners](bool shown) { banners.push_back(shown); });
    // Type and success flag contradict each other on purpose. The banner counts as shown, so the
    // type decides.
    native.send("WP8InMobi-bannerLoadedEvent", {{"type", "loaded"}, {"success", false}});
    EXPECT_THAT(banners, ElementsAre(true)) << "InMobi tells by the type";
    native.send("WP8InMobi-didCloseEvent");
    // Smaato and InMobi were given the same callbacks; one close event from InMobi raises the
    // shared counter once.
    EXPECT_EQ(closes, 1);

    ASSERT_TRUE(network("vmax").init(Json::object(), {}));
    network("vmax").showBanner({0, 0}, {}, [](bool) {});
    // The AdX bridge sends onPhone with its banner call, while this network's payload leaves the
    // key out.
    EXPECT_FALSE(native.payloadOf("WP8Vmax-callShowBanner").contains("onPhone"));
}

TEST_F(WinPhoneTest, ARatingCountsOnceTheStorePageIsAskedFor) {
    int accepted = 0;
    // The subscription has to be held in a variable, since it must last until the rating has been
    // asked for.
    const Subscription counting = device.services().interactions.notificationCenter().registerListener(
        promptEvents::kAcceptedRating, [&accepted] { ++accepted; });
    ZMRate::rateAndNotify(device.services());
    EXPECT_THAT(native.names(), Contains("WP8-rateApp"));
    // The fake sends nothing back, so the rating counts on the request alone and not on a report
    // from the store page.
    EXPECT_EQ(accepted, 1);
}

TEST_F(WinPhoneTest, SharingNotificationsAndTheDeviceIdAreCallsOfTheirOwn) {
    require<ShareBridge>(ShareBridge::kModulePath)->share({.message = "hello", .url = "https://maker.test"});
    // Fields left unset are still sent: filename goes out as empty text.
    EXPECT_EQ(native.payloadOf("WP8-ZMShare"),
              (Json{{"message", "hello"}, {"url", "https://maker.test"}, {"filename", ""}}));

    auto notifications = require<NotificationScheduler>(ZMLocalNotifications::kWinPhoneSchedulerPath);
    // The native answer is handed back as the notification's id, the same number that
    // cancelNotification() sends later.
    native.answers["WP8-scheduleNotification"] = 7;
    EXPECT_EQ(notifications->scheduleNotification(90s, {.alert = "Come back"}), 7);
    // A delay is sent as whole seconds, and the app's name fills in for the missing title.
    EXPECT_EQ(
        native.payloadOf("WP8-scheduleNotification"),
        (Json{{"alert", "Come back"}, {"title", device.services().build.appName}, {"secondsFromNow", 90}}));
    // A point in time is sent as UTC calendar fields instead of a delay. 86400 seconds are one day
    // after 1 January 1970, and 3661 are one hour, one minute and one second, which gives 2
    // January, 1:01:01. Month and day count from 1.
    notifications->scheduleNotification(WallTime(Seconds(86400 + 3661)), {});
    EXPECT_EQ(native.payloadOf("WP8-scheduleNotification")["coordinatedUniversalTime"],
              (Json{{"year", 1970}, {"month", 1}, {"day", 2}, {"hour", 1}, {"min", 1}, {"sec", 1}}));
    notifications->cancelNotification(7);
    EXPECT_EQ(native.payloadOf("WP8-cancelNotification"), (Json{{"notificationId", 7}}));

    EXPECT_EQ(require<SystemInfoWrapper>(SystemInfoWrapper::kModulePath)->getAnonId(), "")
        << "nobody answers";
    // The empty result above was not remembered: the next call asks the native side again.
    native.answers["WP8-getAnonId"] = "anon-3";
    EXPECT_EQ(require<SystemInfoWrapper>(SystemInfoWrapper::kModulePath)->getAnonId(), "anon-3");
}

TEST_F(WinPhoneTest, TheSocialNetworkAnswersThroughOneEvent) {
    auto plugin = require<SocialNetworkPlugin>(SocialNetworkPlugin::kWinPhonePath);
    std::vector<SocialEvent> heard;
    plugin->setFBConnectListener([&heard](SocialEvent event) { heard.push_back(std::move(event)); });
    // The ticket 4 has to come back in the event below, since the client uses it to match an
    // answer to its request.
    plugin->login(4, {"public_profile"});
    EXPECT_EQ(native.payloadOf("WP8-WPFacebookWrapper.login")["permissions"],
              Json::array({"public_profile"}));
    // One event name serves for the network's reports; type and phase are sent as text and become
    // the enum values of SocialEvent.
    native.send("WP8-WPFacebookWrapper.listener", {{"type", "session"}, {"phase", "login"}, {"ticket", 4}});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].phase, SocialEvent::Phase::Login);
    EXPECT_EQ(heard[0].ticket, 4u);

    // Without a native answer there is no token at all, rather than one with blank fields.
    EXPECT_EQ(plugin->getCurrentAccessToken(), std::nullopt);
    native.answers["WP8-WPFacebookWrapper.getCurrentAccessToken"] = {{"token", "t"}, {"expirationDate", 9}};
    EXPECT_EQ(plugin->getCurrentAccessToken()->token, "t");
}

TEST_F(WinPhoneTest, ACaptureIsTriedOnEveryFrameUntilTheNativeSideHasIt) {
    auto display = require<WPDisplayWrapper>(WPDisplayWrapper::kModulePath);
    int saved = 0;
    display->save(nullptr, "shot.png");
    display->waitForFile([&saved] { ++saved; });
    // Without an answer a try counts as failed, so three frames make three tries. Background
    // rendering stays off for as long as the capture is pending.
    device.frames(3);
    EXPECT_EQ(std::ranges::count(native.names(), "WP8-Display.TryCaptureScreen"), 3);
    EXPECT_EQ(native.payloadOf("WP8-Display.SetBackgroundRendering"), (Json{{"enable", false}}));
    EXPECT_FALSE(display->isFileAvailable());

    // The fourth try succeeds and ends the capture. The two frames left ask no more, so the count
    // stops at 4, rendering is switched on again and the waiting callback runs once.
    native.answers["WP8-Display.TryCaptureScreen"] = true;
    device.frames(3);
    EXPECT_EQ(std::ranges::count(native.names(), "WP8-Display.TryCaptureScreen"), 4);
    EXPECT_EQ(native.payloadOf("WP8-Display.SetBackgroundRendering"), (Json{{"enable", true}}));
    EXPECT_TRUE(display->isFileAvailable());
    EXPECT_EQ(saved, 1);
}

TEST_F(WinPhoneTest, TheHtmlInterstitialKeepsItsPageAndHearsOneCloseForEachInit) {
    LoopbackServer server;
    server.serve("/page.html", {.body = "<p>Ad</p>"});
    server.serve("/empty.html", {.body = ""});
    auto pages = require<AdNetworkModule>("zmlibrary.ZMWPWrappers.WPHtmlInterstitial");
    const auto ask = [this](AdNetworkModule& page) {
        // The optional separates "not answered yet" from "answered with no ad", which is a null
        // pointer inside it. The wait also keeps answer alive until the callback has written to
        // it.
        std::optional<PreparedAdPtr> answer;
        page.prepareInterstitial("Garden", [&answer](PreparedAdPtr ad) { answer = ad; });
        EXPECT_TRUE(device.waitUntil([&answer] { return answer.has_value(); }));
        return answer.value_or(nullptr);
    };

    auto empty = pages->getInstance("empty");
    empty->init(Json{{"url", server.url("/empty.html")}}, {});
    // A page that loads but has no content yields no ad.
    EXPECT_EQ(ask(*empty), nullptr);

    auto page = pages->getInstance("house");
    // Asking twice with one key gives the same instance, so a page keeps its settings and its
    // prepared ad between lookups.
    EXPECT_EQ(page, pages->getInstance("house"));
    int closes = 0;
    const AdCallbacks callbacks{.interstitial = AdCallbacks::Interstitial{.close = [&closes] { ++closes; }}};
    page->init(Json{{"url", server.url("/page.html")}}, callbacks);
    const PreparedAdPtr ad = ask(*page);
    ASSERT_TRUE(ad);
    // The page is stored in the temporary folder under its instance's key, and the native side is
    // given that file together with the original address.
    EXPECT_EQ(folders.temporary.read("house.html"), "<p>Ad</p>");
    page->displayInterstitial(ad, "Garden");
    const Json shown = native.payloadOf("WPShowWebView");
    EXPECT_EQ(shown["moduleId"], "house");
    EXPECT_EQ(shown["targetUrl"], server.url("/page.html"));
    EXPECT_EQ(shown["file"], (folders.temporary.path() / "house.html").string());
    // Displaying does not use up the ad, unlike a one-time interstitial: the same pointer is
    // handed out again.
    EXPECT_EQ(ask(*page), ad) << "the page stays prepared";

    native.send("WP8-ClosedWebView-house");
    // The page was initialised once, so the second report of a close is swallowed and the counter
    // stays at 1.
    native.send("WP8-ClosedWebView-house");
    EXPECT_EQ(closes, 1);
}

/// The platform's measurement client, which keeps what it is given.
struct RecordingClient final : MeasurementClient {
    void start(const Setup& given) override { setup = given; }
    void screenHit(const std::string& name) override { hits.push_back("screen " + name); }
    void eventHit(const EventHit& hit) override { hits.push_back("event " + hit.category); }
    void socialHit(const std::string& network, const std::string&, const std::string&) override {
        hits.push_back("social " + network);
    }
    void timingHit(double, const std::string& category, const std::string&, const std::string&) override {
        hits.push_back("timing " + category);
    }
    void errorHit(const std::string& description, bool fatal) override {
        hits.push_back("error " + description + (fatal ? " fatal" : ""));
    }

    Setup setup;
    // One entry for each hit, made of its kind and its main name; other arguments are dropped. A
    // fatal error gets a suffix, so "broken" becomes "error broken fatal".
    std::vector<std::string> hits;
};

TEST_F(WinPhoneTest, TheTrackerDrawsOnceForEachRateAndAlwaysSendsErrors) {
    auto client = std::make_shared<RecordingClient>();
    // The client has to be installed before the tracker is made and newTracker() passes its setup
    // on. The anonymous id set next becomes the client id.
    device.engine().extensions().install<MeasurementClient>(client);
    native.answers["WP8-getAnonId"] = "anon-3";
    ZMGAWrapper tracker(device.services());
    tracker.newTracker("UA-1");
    EXPECT_EQ(client->setup.productionTrackingId, "UA-1");
    EXPECT_EQ(client->setup.clientId, "anon-3");

    // A rate of 100 takes in every draw, so the stored result is certain to be collecting.
    tracker.setSampleRate(100);
    EXPECT_EQ(Json::parse(folders.documents.read("CurrentSampleRate.json")),
              (Json{{"rate", 100}, {"collecting", true}}));
    // Puts a result in the file that a rate of 100 could not draw. If the tracker drew again for
    // the same rate, collecting() would be true below.
    folders.documents.write("CurrentSampleRate.json", R"({"rate": 100, "collecting": false})");
    tracker.setSampleRate(100);
    EXPECT_FALSE(tracker.collecting()) << "the stored draw stands";
    tracker.sendEventHit({.category = "Garden"});
    // The event before it is dropped because this installation is not collecting. The error goes
    // out regardless, and is fatal unless the caller says otherwise.
    tracker.sendErrorHit("broken");
    EXPECT_THAT(client->hits, ElementsAre("error broken fatal"));

    // The rate differs from the stored 100, so the old draw no longer holds and the file is
    // written anew.
    tracker.setSampleRate(0);
    EXPECT_EQ(Json::parse(folders.documents.read("CurrentSampleRate.json"))["rate"], 0) << "drawn again";
}

} // namespace
} // namespace mw::zm
