/*
 * Exercises hit collection, sampling, screen names, app links, notifications and the tag bridge
 * against a recording tracker and a local HTTP server. Most tests call launch(), which serves a
 * sampling document, starts a fresh library and finishes its requests, so that the decision to
 * collect is settled before a hit is sent. The folders outlive each launch, and the tests of
 * repeated starts depend on the settings saved there.
 */
#include "base/Json.h"
#include "engine/native/Extensions.h"
#include "engine/native/Notifications.h"
#include "engine/system/Encoding.h"
#include "engine/time/WallClock.h"
#include "support/analytics/TestAnalytics.h"
#include "support/engine/LoopbackServer.h"
#include "zmlibrary/analytics/ZMGTM.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using namespace mw::test;
using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public testing::Test {
protected:
    /// Starts the library, and lets the sampling document arrive.
    void launch(LoopbackServer::Reply document = {.body = "{}"}, std::uint64_t seed = 1) {
        server.serve("/sampling.json", std::move(document));
        // Replacing the optional destroys the old library before the new one is built, so two
        // launches never use the folders at once.
        game.emplace(folders,
                     LibrarySetup{.options = {.seed = seed},
                                  .analytics = ZMAnalyticsConfig{.propertyId = {{"android", "P-2"}},
                                                                 .url = server.url("/sampling.json")}});
        finishRequests(game->engine().http());
    }

    ZMAnalytics& analytics() { return game->services().analytics; }
    // Answers by sending a probe hit and looking whether the tracker got it; events recorded
    // earlier are lost.
    bool collects() {
        game->tracker.events.clear();
        analytics().sendEventHit("Probe", "Sent");
        return !game->tracker.events.empty();
    }

    TestFolders folders;
    LoopbackServer server;
    std::optional<TestAnalytics> game;
};

TEST_F(AnalyticsTest, HitsWaitForTheDecisionExceptErrorsAndPurchases) {
    for (const bool collecting : {true, false}) {
        TestStorage below(folders);
        // Saving the decision first lets one loop try both outcomes; the second round overwrites
        // what the first left in the shared folders.
        below.services().settings.write("ZMCurrentLuaSampleRate", Json{{"collecting", collecting}});
        const RecordingTracker& tracker = RecordingTracker::installIn(below.engine());
        ZMAnalytics early(below.services(), std::nullopt);
        early.setScreenName("Home");
        early.sendSocialHit("Net", "Like");
        early.setScreenName("Garden");
        early.sendErrorHit("oops");
        early.sendPurchaseHit("gown", 1, "EUR");
        EXPECT_EQ(tracker.views.size() + tracker.events.size() + tracker.socialHits.size(), 0U);
        EXPECT_EQ(tracker.errors.size() + tracker.purchases.size(), 2U);

        // The second call must not replay the waiting hits, or Home and Garden would be listed
        // twice.
        early.initCollectingHits();
        early.initCollectingHits();
        // The tracker learns the last screen name even when the hits themselves are dropped.
        EXPECT_EQ(tracker.screenName, "Garden");
        EXPECT_EQ(tracker.views,
                  (collecting ? std::vector<std::string>{"Home", "Garden"} : std::vector<std::string>{}));
        EXPECT_EQ(tracker.eventsOf("ZM-Social").size() + tracker.socialHits.size(), collecting ? 2U : 0U);
    }
}

TEST_F(AnalyticsTest, AnInstallKeepsItsDrawUntilThePercentageChanges) {
    const LoopbackServer::Reply half{.body = R"({"luaSampleRate": {"android": 50}})"};
    launch(half);
    const bool drawn = collects();
    // Other seeds could draw differently, but the result saved under seed 1 holds while the
    // percentage stays 50.
    for (std::uint64_t seed = 2; seed < 10; ++seed) {
        launch(half, seed);
        EXPECT_EQ(collects(), drawn);
    }
    launch({.body = R"({"luaSampleRate": 0})"});
    EXPECT_FALSE(collects());
    launch();
    EXPECT_TRUE(collects());
}

TEST_F(AnalyticsTest, TheTrackersRateFallsBackFromTheStoreToTheGeneralOne) {
    // The store's own entry wins with 10, an entry for iOS alone gives way to the general 30, and
    // text in place of a number leaves 100.
    const std::pair<const char*, double> cases[] = {
        {R"({"nativeSampleRate": {"android": 10}, "sampleRate": 30})", 10},
        {R"({"nativeSampleRate": {"iOS": 10}, "sampleRate": 30})", 30},
        {R"({"nativeSampleRate": "ten"})", 100},
    };
    for (const auto& [document, rate] : cases) {
        launch({.body = document});
        EXPECT_EQ(game->tracker.sampleRate, rate) << document;
    }
    EXPECT_EQ(game->tracker.propertyId, "P-2");
}

TEST_F(AnalyticsTest, AnUnusableDocumentLeavesTheSavedDecisionsInForce) {
    // Saves a rate of 0 for the library's hits and 5 for the tracker; both must outlast every
    // reply below.
    launch({.body = R"({"luaSampleRate": 0, "sampleRate": 5})"});
    // The flag tells whether a failed download is reported. An error status, an empty body and one
    // over 4 MiB count as failures; text that is no JSON object is passed over without that
    // message.
    const std::pair<LoopbackServer::Reply, bool> cases[] = {
        {{.status = 404, .body = "{}"}, true},
        {{.body = ""}, true},
        {{.body = std::string(4 << 20, ' ') + "{}"}, true},
        {{.body = "<html>"}, false},
        {{.body = "[]"}, false}};
    for (const auto& [reply, complains] : cases) {
        launch(reply);
        EXPECT_FALSE(collects());
        EXPECT_EQ(game->tracker.sampleRate, 5);
        EXPECT_EQ(game->printed("Download of analytics information failed"), complains);
    }
}

TEST_F(AnalyticsTest, OnlyTakingTheTopNameOffChangesTheScreen) {
    launch();
    for (const char* name : {"Home", "Book", "Riddle"})
        analytics().pushScreenName(name);
    // Book goes from the middle without a view, Attic is only reported, and taking off Riddle
    // uncovers Home, since Book is gone. Removing the last name shows nothing.
    for (const char* name : {"Book", "Attic", "Riddle", "Home"})
        analytics().popScreenName(name);
    EXPECT_THAT(game->tracker.views, ElementsAre("Home", "Book", "Riddle", "Home"));
    EXPECT_TRUE(game->printed("could not find stacked screenName Attic."));
}

TEST_F(AnalyticsTest, AValueIsLabelledWithItsSegment) {
    launch();
    // Steps of 2.5 up to 9 give the borders 2.5, 5 and 7.5. A value on a border belongs to the
    // segment above it.
    const std::pair<double, const char*> cases[] = {{2, "<2.5"}, {2.5, "2.5~5"}, {7, "5~7.5"}, {7.5, ">7.5"}};
    for (const auto& [value, label] : cases) {
        analytics().sendSegmentedValueHit("Score", "Won", ZMAnalytics::buildSegments(2.5, 9), value);
        EXPECT_EQ(game->tracker.events.back(), (EventHit{"Score", "Won", label, value}));
    }
}

TEST_F(AnalyticsTest, AnotherAppIsNamedOnlyUnderATrueSeal) {
    launch();
    // A message passes when it contains "good", so the last two cases get past the seal and fail
    // on their contents.
    analytics().setSealCheck([](std::string_view message) { return message.find("good") != message.npos; });
    const std::pair<std::string, const char*> cases[] = {
        {R"({"contents": {"data": {"appName": "Pinecrest"}}, "digest": "good"})", "Pinecrest"},
        {R"({"contents": {"data": {"appName": "Pinecrest"}}, "digest": "forged"})", "Unknown"},
        {R"({"contents": 4, "digest": "good"})", "Unknown"},
        {"good grief", "Unknown"}};
    for (const auto& [message, name] : cases) {
        game->tracker.events.clear();
        game->engine().openWithURL("moonwarden://open?x=;1");
        game->engine().openWithURL("moonwarden://open/;" + encoding::urlEscape(message));
        EXPECT_THAT(game->tracker.events,
                    ElementsAre(EventHit{"ZM-Cross Promotion", std::string("Opened app via : ") + name}));
    }
}

TEST_F(AnalyticsTest, ANotificationTellsHowLongThePlayerWasAway) {
    launch();
    Engine& engine = game->engine();
    engine.notifications().scheduleNotification(Seconds(48h), {.custom = {{"pretty", "Reminder"}}});
    engine.suspend();
    // Both the 48 hours until the reminder and the 71 hours away hold two whole days, hence 02.
    game->wait(71h);
    engine.resume();
    // The clock now stands 29 hours before the suspension, and the remote notification's hit
    // carries no day count.
    engine.wallClock().advance(-100h);
    engine.events().dispatch(NotificationEvent{.type = NotificationEvent::Type::Remote});
    EXPECT_THAT(game->tracker.eventsOf("ZM-Notifications"),
                ElementsAre(EventHit{"ZM-Notifications", "Opened app via : Reminder", "Days Away: 02"},
                            EventHit{"ZM-Notifications", "Opened app via : Push Notification"}));
}

TEST_F(AnalyticsTest, ADebugBuildPrintsItsHitsAndShowsItsErrors) {
    TestAnalytics debug(folders, {.config = {.debug = true}});
    debug.services().analytics.sendEventHit("Garden", "Watered", "", 2);
    debug.services().analytics.sendErrorHit("The vase cracked");
    debug.wait(500ms);
    EXPECT_TRUE(debug.printed("ZMAnalytics :: debug :: Sending event hit - Garden Watered  2"));
    EXPECT_TRUE(debug.findText("The vase cracked"));
    EXPECT_THAT(debug.tracker.errors, IsEmpty());
}

struct TagContainer final : ZMNTagsManager {
    bool init(const std::string& id) override { return id == "C-2"; }
    std::optional<std::string> getTable(const std::string& key) override {
        ++reads;
        return key == "adsConfig" ? R"({"limit": 5})" : "{";
    }
    std::optional<std::string> getString(const std::string&) override { return {}; }
    std::optional<double> getNumber(const std::string&) override { return {}; }
    std::optional<bool> getBoolean(const std::string&) override { return {}; }
    void pushString(const std::string&, const std::string&) override {}
    void pushNumber(const std::string&, double) override {}
    void pushBoolean(const std::string&, bool) override {}

    int reads = 0;
};

TEST_F(AnalyticsTest, TheTagBridgeOpensItsStoresContainerAndSharesTablesWhileTheyAreHeld) {
    TestCore core(folders);
    const ZMGTM::Config config{.containerIds = {{"appleId", "C-1"}, {"googleId", "C-2"}}};
    // Without the native extension nothing loads, and no error hit is sent: the list below holds
    // only the missing id.
    EXPECT_FALSE(ZMGTM(core.services(), config).hasLoaded());

    const auto container = std::make_shared<TagContainer>();
    core.engine().extensions().install<ZMNTagsManager>(container);
    EXPECT_FALSE(ZMGTM(core.services(), {.hasDefaultFiles = true}).hasLoaded());
    EXPECT_THAT(core.errorHits, ElementsAre("Missing GTM id for store 'google'."));

    ZMGTM bridge(core.services(), config);
    EXPECT_TRUE(bridge.hasLoaded());
    auto table = bridge.getTable("adsConfig");
    EXPECT_EQ(table, bridge.getTable("adsConfig"));
    // Letting go of the last holder drops the table, so the next call reads it again: one read for
    // the first two calls and one after this.
    table.reset();
    EXPECT_EQ(intAt(*bridge.getTable("adsConfig"), "limit"), 5);
    EXPECT_EQ(container->reads, 2);
    EXPECT_EQ(bridge.getTable("broken"), nullptr);
}

} // namespace
} // namespace mw::zm
