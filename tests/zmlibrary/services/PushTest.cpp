/*
 * Checks ZMPush from both ends: device tokens go out to a loopback server, and incoming messages
 * end as URLs opened on the host. A test calls begin(), feeds the recording platform or handle(),
 * then reads the server's requests or opened(). Token requests run in the background, so
 * finishRequests() comes before the server's list is read.
 */
#include "support/engine/LoopbackServer.h"
#include "support/services/RecordingRemoteNotifications.h"
#include "zmlibrary/services/ServicesTest.h"
#include "zmlibrary/services/ZMPush.h"

namespace mw::zm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Push : public test::ServicesTest {
protected:
    void begin(ZMPushConfig given) {
        // The order matters: start() replaces the device, so the recording platform has to go into
        // the new engine, and ZMPush is built last, over both. A platform pointer from an earlier
        // begin() must not be used again.
        start();
        platform = &test::RecordingRemoteNotifications::installIn(device->engine());
        push.emplace(library(), std::move(given));
    }

    [[nodiscard]] ZMPushConfig credentials() const {
        return {.appKey = "key",
                .appSecret = "s3cret",
                .serviceURL = server.url(),
                .linkBaseURL = "https://go.test/"};
    }

    [[nodiscard]] std::vector<std::string> opened() { return device->host().openedURLs; }

    test::LoopbackServer server;
    test::RecordingRemoteNotifications* platform = nullptr;
    std::optional<ZMPush> push;
};

TEST_F(Push, EachTokenIsRegisteredWithTheCredentials) {
    server.serve("/api/device_tokens/", {});
    begin(credentials());
    // The same token is delivered twice and two requests are expected, so a repeated token is not
    // filtered out.
    platform->deliverToken("ab/cd ef?x=1");
    platform->deliverToken("ab/cd ef?x=1");
    test::finishRequests(device->engine().http());

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].method, "PUT");
    // The token stays one segment of the path, whatever it holds.
    EXPECT_EQ(requests[0].target, "/api/device_tokens/ab%2Fcd%20ef%3Fx%3D1");
    // Basic authentication joins key and secret with a colon and encodes the pair in Base64, so a
    // change to credentials() changes this literal too.
    EXPECT_EQ(requests[0].headers.at("Authorization"), "Basic a2V5OnMzY3JldA==");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_FALSE(device->printed("s3cret"));
}

TEST_F(Push, WithoutCredentialsNothingIsSent) {
    for (const auto& [key, secret] : {std::pair("", "s3cret"), std::pair("key", "")}) {
        ZMPushConfig pushConfig = credentials();
        pushConfig.appKey = key;
        pushConfig.appSecret = secret;
        begin(pushConfig);
        platform->deliverToken("token");
        test::finishRequests(device->engine().http());
    }
    // The server outlives the restarts in the loop, so this one check covers both passes.
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Push, AMessageLeadsToItsAddressOrToItsLink) {
    begin(credentials());
    for (const char* message : {"Try the new levels!", "Entry points", "New at https://a.test/x, try it now",
                                "See http://b.test/page?id=3 today, and try more", "Nothing to see"})
        push->handle(message);
    // Five messages open four URLs. The link text starts at "try" even inside a word, so "Entry
    // points" gives try-points; it is lower-cased, hyphenated and loses its "!". The fourth
    // message opens its own address and its "try more" is ignored.
    EXPECT_THAT(opened(), ElementsAre("https://go.test/try-the-new-levels", "https://go.test/try-points",
                                      "https://go.test/try-it-now", "http://b.test/page?id=3"));
}

TEST_F(Push, AnAppOfItsOwnFindsItsOwnLinks) {
    ZMPushConfig pushConfig = credentials();
    pushConfig.linkRegex = R"(level (\d+))";
    begin(pushConfig);
    push->handle("Try level 12");
    // The capture group, here 12, is appended to linkBaseURL. The default rule would have matched
    // "Try" as well, so the given expression replaces it.
    EXPECT_THAT(opened(), ElementsAre("https://go.test/12"));
}

TEST_F(Push, ANotificationInFrontWaitsForThePlayer) {
    begin(credentials());
    platform->deliver({.alert = "Try this", .active = true});
    device->frames(2);
    EXPECT_THAT(opened(), IsEmpty());
    device->tapText("Close");
    device->frames(2);
    EXPECT_THAT(opened(), IsEmpty());

    platform->deliver({.alert = "Try that", .active = true});
    device->frames(2);
    device->tapText("View");
    device->frames(2);
    // With active false the link opens at once, without a dialog or a frame in between.
    platform->deliver({.alert = "Try again later", .active = false});
    EXPECT_THAT(opened(), ElementsAre("https://go.test/try-that", "https://go.test/try-again-later"));
}

} // namespace
} // namespace mw::zm
