/*
 * Runs ZMParse against a scripted backend and, where none is installed, against its own dummy. The
 * scripted backend logs requests as short strings, so the tests compare whole sequences, order
 * included. Constructing a ZMParse already makes requests; tests interested in later ones clear
 * the log after construction. The remaining tests cover the callback helpers and the proxies,
 * which pass reads and writes on to a backend object.
 */
#include "support/services/RecordingRemoteNotifications.h"
#include "support/services/ScriptedBackend.h"
#include "zmlibrary/services/ServicesTest.h"
#include "zmlibrary/services/ZMParse.h"

namespace mw::zm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HostedBackendTest : public test::ServicesTest {
protected:
    // The backend is installed into the engine of the device, so start() has to come first. A
    // ZMParse must be built after this call to find it.
    test::ScriptedBackend& withBackend() {
        start();
        return test::ScriptedBackend::installIn(device->engine());
    }

    // Both keys are needed: the loading test shows that a configuration with the app id alone
    // makes the constructor throw.
    ZMParseConfig settings{.userVersion = 2, .appId = "app", .clientKey = "client"};
};

TEST_F(HostedBackendTest, LoadingPreparesTheClientAndSavesTheInstallation) {
    auto& backend = withBackend();
    settings.enableLocalDatastore = settings.enableAutomaticUser = true;
    const ZMParse parse(library(), settings);
    EXPECT_FALSE(parse.isDummy());
    // The local datastore is enabled before the client is initialized and the automatic user after
    // it; the installation is saved last.
    EXPECT_THAT(backend.calls,
                ElementsAre("local datastore", "initialize app client", "automatic user", "save {}"));

    // Without an installation, loading reports it and goes on.
    backend.installation = nullptr;
    ZMParse again(library(), settings);
    EXPECT_TRUE(device->printed("not a backend object"));
    device->errors.clear();

    EXPECT_THROW(ZMParse(library(), {.appId = "app"}), Error);
}

TEST_F(HostedBackendTest, FindAllReadsEveryPage) {
    struct Case {
        int objects;
        // The offset at which the backend answers with an error instead of a page.
        std::optional<int> failingSkip;
        std::vector<std::string> pages;
        // Empty where the search is expected to end in an error.
        std::optional<std::size_t> found;
    };
    // Pages hold 100 objects, and a page that isn't full ends the search. With 200 objects the
    // second page is full, so a third, empty one has to be read to learn that nothing follows;
    // with 30 the first is enough. A failure at 100 stops the reading there, and the 100 objects
    // already found are not handed out.
    for (const auto& [objects, failingSkip, pages, found] :
         {Case{250, {}, {"page 0", "page 100", "page 200"}, 250},
          Case{200, {}, {"page 0", "page 100", "page 200"}, 200}, Case{30, {}, {"page 0"}, 30},
          Case{250, 100, {"page 0", "page 100"}, {}}}) {
        auto& backend = withBackend();
        backend.hold(objects);
        backend.failingSkip = failingSkip;
        ZMParse parse(library(), settings);
        // Drops what the constructor logged, leaving the page requests alone.
        backend.calls.clear();

        // Collects both outcomes in one list, so the check also proves that exactly one callback
        // ran, and ran once.
        std::vector<std::string> answers;
        parse.findAll(
            {.query = std::make_shared<test::ScriptedBackend::Query>(backend),
             .success = [&](const BackendObjects& all) { answers.push_back(std::to_string(all.size())); },
             .error = [&](const Json& error) { answers.push_back("error " + error.dump()); }});
        EXPECT_EQ(backend.calls, pages) << objects;
        EXPECT_THAT(answers, ElementsAre(found ? std::to_string(*found) : R"(error {"code":124})"))
            << objects;
    }
}

TEST_F(HostedBackendTest, TheStandInFailsHalfASecondLater) {
    // No backend is installed after this start, which is what makes ZMParse choose its dummy.
    start();
    ZMParse parse(library(), settings);
    EXPECT_TRUE(parse.isDummy());
    EXPECT_TRUE(device->printed("DummyZMParse"));
    EXPECT_EQ(parse.currentUser(), nullptr);

    std::vector<std::string> answers;
    parse.runCloud("score",
                   {.success = [&](const Json&) { answers.emplace_back("cloud ok"); },
                    .error = [&](const Json& error) { answers.push_back("cloud " + error.dump()); }});
    parse.logInWithFacebook(
        {.error = [&](const Json& error) { answers.push_back("login " + error.dump()); }});
    // Neither of these two calls passes a callback, and the second has no query either; they must
    // go through without adding an answer.
    parse.registerPush();
    parse.findAll({.query = nullptr});
    // The two waits bracket the half second: nothing has arrived after 450 ms, both errors have
    // after 550 ms, in the order of the calls.
    device->wait(450ms);
    EXPECT_THAT(answers, IsEmpty());
    device->wait(100ms);
    EXPECT_THAT(answers, ElementsAre("cloud {}", "login {}"));
}

TEST_F(HostedBackendTest, EachPlatformRegistersForPushItsOwnWay) {
    for (const char* platform : {"iPhone OS", "Android"}) {
        // Has to be set before withBackend(), which starts the device with these options.
        setup.options.device.platformName = platform;
        auto& backend = withBackend();
        auto& notifications = test::RecordingRemoteNotifications::installIn(device->engine());
        ZMParse parse(library(), settings);
        backend.calls.clear();
        parse.registerPush();
        // The token is delivered on both platforms. Android subscribes to a channel and saves no
        // token, while iPhone OS registers once and stores the token in the installation.
        notifications.deliverToken("a1b2");
        if (std::string_view(platform) == "Android") {
            EXPECT_THAT(backend.calls, ElementsAre("channel ''"));
        } else {
            EXPECT_EQ(notifications.registrations, 1);
            EXPECT_THAT(backend.calls, ElementsAre(R"(save {"deviceToken":"a1b2"})"));
        }
    }
}

TEST_F(HostedBackendTest, CallbacksCombineInOrder) {
    std::vector<std::string> order;
    const BackendCallbacks second{
        .success = [&](const Json& answer) { order.push_back("second " + answer.dump()); }};
    // A missing set of callbacks and a missing member are both allowed: the combined error can be
    // called although neither side has one, and it adds nothing to the order.
    const BackendCallbacks alone = ZMParse::combineCallbacks(nullptr, &second);
    alone.success(1);
    alone.error(2);
    EXPECT_THAT(order, ElementsAre("second 1"));

    const BackendCallbacks first{.success = [&](const Json&) { order.emplace_back("first"); }};
    ZMParse::combineCallbacks(&first, &second).success(3);
    // Looks the callback up by name. This set has no error callback, yet the result can still be
    // called with 4 and does nothing.
    ZMParse::callCallback("error", &first)(4);
    EXPECT_THAT(order, ElementsAre("second 1", "first", "second 3"));
}

TEST_F(HostedBackendTest, AProxyReadsAndWritesItsObject) {
    auto& backend = withBackend();
    const auto object = std::make_shared<test::ScriptedBackend::Object>(backend);
    const auto table = ZMParse::createTableProxy({{"mine", object}});
    table.at("mine").set("level", 4);
    // Read from the object itself, which shows that the proxy wrote through to it and kept no
    // separate copy.
    EXPECT_EQ(object->get("level"), 4);
    EXPECT_EQ(ZMParse::createProxy(object).get("level"), 4);
}

} // namespace
} // namespace mw::zm
