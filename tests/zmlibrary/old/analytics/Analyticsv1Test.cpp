/*
 * Drives the first analytics module against a recording service and checks what reaches that
 * service. A hit becomes one event whose name is its parts joined with dashes. Platform, store and
 * debug flag decide whether the service is given a key and whether events are sent to it. Each
 * startWith() begins a new game with an empty recorder, so one test can compare several set-ups.
 */
#include "engine/system/EventBus.h"
#include "zmlibrary/old/analytics/OldAnalyticsModules.h"
#include "zmlibrary/old/social/OldSocialTest.h"

namespace mw::zm {
namespace {

using testing::ElementsAre;

/// The named-events service, failing when told to.
class RecordingSessions final : public SessionAnalytics {
public:
    void init(std::string_view key) override { keys.emplace_back(key); }
    void logEvent(std::string_view name, const Parameters& parameters) override {
        // The event is recorded before the throw, so a test also sees the events that failed.
        events.push_back(std::string(name) + (parameters.empty() ? "" : " " + toJsonText(Json(parameters))));
        if (failing)
            throw Error("The service is down");
    }

    std::vector<std::string> keys;
    std::vector<std::string> events;
    bool failing = false;
};

class Analyticsv1 : public test::OldSocialTest {
protected:
    // The order matters: the configuration must be set before start(), and the recorder installed
    // before the module is loaded, so that the module finds it. The new recorder drops what an
    // earlier start in the same test had collected.
    std::shared_ptr<ZMAnalyticsv1> startWith(ZMStore store = {.google = true},
                                             std::string platform = "Android", bool debug = false) {
        setup.config = {.debug = debug, .store = store};
        setup.options.device.platformName = std::move(platform);
        start();
        sessions = std::make_shared<RecordingSessions>();
        device->engine().extensions().install<SessionAnalytics>(sessions);
        provideOldAnalyticsModules(library(), {{"android", "A-KEY"}, {"iOS", "I-KEY"}});
        return load<ZMAnalyticsv1>("zmlibrary.ZMAnalytics-v1");
    }

    std::shared_ptr<RecordingSessions> sessions = std::make_shared<RecordingSessions>();
};

TEST_F(Analyticsv1, AHitIsOneEventNamedByItsPartsJoinedWithDashes) {
    const auto analytics = startWith();
    analytics->sendEventHit("Shop", "Buy", "Pack", 3);
    // A hit without a label leaves no gap: the value follows the action directly, giving
    // Shop-Buy-3.
    analytics->sendEventHit("Shop", "Buy", std::nullopt, 3);
    analytics->sendEventHit("Shop", "Buy");
    analytics->sendSocialHit("Mail", "Send");
    // The module also listens for unhandled errors of the engine and logs them as a hostError
    // event with parameters.
    device->engine().events().reportUnhandled("Broken spell");
    device->errors.clear();
    EXPECT_THAT(sessions->keys, ElementsAre("A-KEY"));
    EXPECT_THAT(sessions->events, ElementsAre("Shop-Buy-Pack-3", "Shop-Buy-3", "Shop-Buy", "Mail-Send",
                                              R"(hostError {"error":"Broken spell","stackTrace":""})"));
}

TEST_F(Analyticsv1, AFailingServiceGetsOneReportOfEachFailureAndTheCallerNone) {
    const auto analytics = startWith();
    sessions->failing = true;
    EXPECT_NO_THROW(analytics->sendEventHit("Shop", "Buy"));
    // The service fails for the analyticsError event too. That second failure is not reported in
    // turn, which would otherwise go on without end.
    EXPECT_THAT(sessions->events, ElementsAre("Shop-Buy", R"(analyticsError {"event":"Shop-Buy"})"));
}

TEST_F(Analyticsv1, ADebugBuildPrintsItsEventsAndOtherPlatformsAndStoresSendNone) {
    startWith({.google = true}, "Android", true)->sendEventHit("Shop", "Buy");
    EXPECT_TRUE(device->printed("Shop-Buy"));
    EXPECT_THAT(sessions->events, testing::IsEmpty());

    startWith({}, "Android")->sendEventHit("Garden", "Water");
    EXPECT_THAT(sessions->keys, testing::IsEmpty());
    // Without the google store flag the service gets no key, yet the event is still logged. On
    // Linux, below, neither happens.
    EXPECT_THAT(sessions->events, ElementsAre("Garden-Water"));

    startWith({.google = true}, "Linux")->sendEventHit("Garden", "Pet");
    EXPECT_THAT(sessions->keys, testing::IsEmpty());
    EXPECT_THAT(sessions->events, testing::IsEmpty());
}

} // namespace
} // namespace mw::zm
