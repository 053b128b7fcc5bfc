/*
 * Tests the second social module, which adds permissions, caches, time-outs and tickets to the
 * request queue. A request that lacks a permission first logs in for it and reads the permissions
 * again before it runs or fails. The test answers for the plugin by hand, while pictures are
 * downloaded from a loopback server. Time is moved with device->wait(), so that long time-outs can
 * be checked to the second.
 */
#include "engine/net/Http.h"
#include "support/engine/LoopbackServer.h"
#include "zmlibrary/old/social/OldSocialTest.h"
#include "zmlibrary/old/social/ZMFBv2.h"

#include <fmt/core.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;
using Type = SocialEvent::Type;
using Phase = SocialEvent::Phase;

// Made from a literal, so it ends in a null character and can be passed on through data().
constexpr std::string_view kAllGranted =
    R"({"data": [{"basic_info": 1, "publish_stream": 1, "publish_actions": 1, "user_friends": 1}]})";

class FBv2 : public test::OldSocialTest {
protected:
    void SetUp() override {
        start({.fb = {.graphAddress = server.url()}});
        client = load<ZMFBv2>("ZMFB-v2");
    }

    // Turns an event into text: the response of an error, the decoded JSON if there is any, or
    // "done" for a success that carries no data.
    FBv2Engine::Callback outcome() {
        return [this](const SocialEvent& event) {
            heard.push_back(event.isError   ? "error " + event.response
                            : event.decoded ? toJsonText(*event.decoded)
                                            : "done");
        };
    }
    FBv2Engine::JsonCallback keep() {
        return [this](const Json& answer) { heard.push_back(toJsonText(answer)); };
    }

    /// A first login, answered with these permissions.
    void logIn(std::string_view permissions = kAllGranted, std::string token = "SECRET") {
        client->getPermissions({.callback = keep()});
        // The token has to be in place before the Login event announces the session. Both logs are
        // cleared at the end, so a test sees its own operations and answers alone.
        plugin->token = {.token = std::move(token)};
        plugin->send({Type::Session, Phase::Login});
        plugin->answer(std::string(permissions));
        plugin->answer(std::string(permissions));
        plugin->operations.clear();
        heard.clear();
    }

    test::LoopbackServer server;
    std::shared_ptr<ZMFBv2> client;
};

TEST_F(FBv2, ALoginWhileLoggedOutLogsInForTheBasicsFirstAndAnswersWithTheRefreshedPermissions) {
    client->login({.callback = outcome()});
    plugin->grant();
    plugin->answer(R"({"data": [{"basic_info": 1}]})");
    plugin->grant();
    plugin->answer(kAllGranted.data());
    // Two logins for one call: the basic permission is gained first and publish_actions in a
    // second step. The permissions are read after each, and the caller hears just the final set.
    EXPECT_THAT(plugin->operations,
                ElementsAre("login basic_info", "me/permissions", "login publish_actions", "me/permissions"));
    EXPECT_THAT(heard,
                ElementsAre(R"([{"basic_info":1,"publish_actions":1,"publish_stream":1,"user_friends":1}])"));
    EXPECT_TRUE(client->hasPermissionsForRequest(FBv2Operation::SetScore));
    EXPECT_EQ(client->userAccessToken(), "SECRET");
}

TEST_F(FBv2, ARequestPushedAheadRunsBeforeThoseWaitingAndTheCacheAnswersAtOnce) {
    logIn();
    for (const char* user : {"a", "b", "c"})
        client->getScore(user, keep());
    // Goes ahead of b and c but does not interrupt the score of a, which is already running. The
    // numbered answers show the order: the permissions get [2].
    client->getPermissions({.userId = "a", .queuePush = true, .callback = keep()});
    for (int answer = 1; answer <= 4; ++answer)
        plugin->answer(fmt::format(R"({{"data": [{}]}})", answer));
    EXPECT_THAT(plugin->operations, ElementsAre("a/scores", "a/permissions", "b/scores", "c/scores"));
    EXPECT_THAT(heard, ElementsAre("[1]", "[2]", "[3]", "[4]"));

    client->getPermissions({.userId = "a", .callback = keep()});
    // The last answer heard was [4], so [2] can come only from the cache. Setting invalidateCache
    // goes back to the plugin.
    EXPECT_EQ(heard.back(), "[2]");
    client->getPermissions({.userId = "a", .invalidateCache = true, .callback = keep()});
    EXPECT_EQ(plugin->operations.back(), "a/permissions");
}

TEST_F(FBv2, AMissingPermissionIsAskedForByOneLoginAndNeverAgain) {
    logIn(R"({"data": [{"basic_info": 1}]})");
    client->postToWall({.requestParams = {{"name", "Moon"}}, .callback = outcome()});
    plugin->grant();
    plugin->answer(R"({"data": [{"basic_info": 1, "publish_stream": 1}]})");
    plugin->send({.type = Type::Dialog, .response = "fbconnect://success?post_id=1"});
    client->setScore("me", 3, outcome());
    plugin->grant();
    // The login is granted but the permission comes back as 0, which counts as not held. The score
    // fails with an empty error instead of asking a second time, so no score operation appears
    // below.
    plugin->answer(R"({"data": [{"basic_info": 1, "publish_stream": 1, "publish_actions": 0}]})");

    EXPECT_THAT(plugin->operations, ElementsAre("login publish_stream", "me/permissions", "dialog feed",
                                                "login publish_actions", "me/permissions"));
    EXPECT_EQ(plugin->params.size(), 0U);
    EXPECT_THAT(heard, ElementsAre("done", "error "));
    EXPECT_EQ(device->tracker.socialHits.size(), 1U);
}

TEST_F(FBv2, ARequestWithoutAnAnswerTimesOutAndItsLateAnswerIsDropped) {
    logIn();
    client->getUserInfo("slow", keep());
    // Kept before the time-out, because the plugin holds another ticket once the next request
    // runs.
    const SocialTicket late = plugin->ticket;
    client->getUserInfo("next", keep());
    device->wait(299s);
    EXPECT_THAT(heard, testing::IsEmpty());
    // The limit is exactly 300 seconds: nothing is heard at 299, and one second later the slow
    // request answers null and frees the queue for the next.
    device->wait(1s);
    EXPECT_THAT(heard, ElementsAre("null"));
    EXPECT_EQ(plugin->operations.back(), "next");

    // Calls the listener directly with the old ticket. Without the ticket check, this answer would
    // be taken for that of the running request.
    plugin->listener({.response = R"({"id": "slow"})", .ticket = late});
    plugin->answer(R"({"id": "next"})");
    EXPECT_THAT(heard, ElementsAre("null", R"({"id":"next"})"));
}

TEST_F(FBv2, AnAppsOwnTimeOutTakesThePlaceOfTheLongDefault) {
    // Lets go of the client made by SetUp() before start() replaces the game it was loaded from.
    client.reset();
    start({.fb = {.graphAddress = server.url(), .timeoutTime = 10s}});
    client = load<ZMFBv2>("ZMFB-v2");
    logIn();
    client->getUserInfo("slow", keep());
    device->wait(9s);
    EXPECT_THAT(heard, testing::IsEmpty());
    device->wait(1s);
    EXPECT_THAT(heard, ElementsAre("null"));
}

TEST_F(FBv2, ALogoutForgetsTheTokenAndThePermissionsAndFailsThoseWaiting) {
    logIn();
    client->logout(outcome());
    client->getScore("me", keep());
    plugin->send({Type::Session, Phase::Logout});
    // The waiting score fails first, and then the logout reports to its own caller.
    EXPECT_THAT(heard, ElementsAre("null", "done"));
    EXPECT_FALSE(client->userAccessToken());
    EXPECT_FALSE(client->hasPermissionsForRequest(FBv2Operation::GetUserInfo));
    EXPECT_FALSE(client->didLogin());
}

TEST_F(FBv2, FriendsAreGatheredOverPagesBehindTheTokenWithTheirValuesEscaped) {
    logIn(kAllGranted, "T&1");
    client->getUserFriendsWithApp({.userId = "a b", .callback = keep()});
    // The next link starts with the configured graph address, which is cut off to give the
    // operation of the second page. The installed filter covers both pages, so friend 2 is dropped
    // and friend 3 kept.
    plugin->answer(R"({"data": [{"id": 1, "installed": true}, {"id": 2}],
                       "paging": {"next": ")" +
                   server.url("/a%20b/friends?after=x") + R"("}})");
    plugin->answer(R"({"data": [{"id": 3, "installed": true}]})");
    client->getUserFriends({.callback = keep()});
    plugin->answer(R"({"data": []})");

    EXPECT_THAT(plugin->operations, ElementsAre("a%20b/friends?fields=name,installed&access_token=T%261&",
                                                "a%20b/friends?after=x&", "me/friends?access_token=T%261&"));
    EXPECT_THAT(heard, ElementsAre(R"([{"id":1,"installed":true},{"id":3,"installed":true}])", "[]"));
}

TEST_F(FBv2, ErrorsAndCancelledDialogsReachTheCallerAsErrors) {
    logIn();
    client->getUserInfo("me", keep());
    // An error without a response gives the caller null, and the tracker records it as "nil".
    plugin->send({.isError = true});
    client->showDialog({.callback = outcome()});
    plugin->send({.type = Type::Dialog, .response = "fbconnect://cancel"});
    // An empty request object fails at once, with no answer from the plugin.
    client->deleteRequest(Json::object(), keep());

    EXPECT_THAT(heard, ElementsAre("null", "error User cancelled", "null"));
    EXPECT_THAT(device->tracker.errors, testing::Contains("FB-Error: nil"));
}

TEST_F(FBv2, PicturesAreAskedForInDevicePixelsAndKeptInTwoCaches) {
    logIn();
    for (const char* user : {"u1", "u2", "u3"})
        server.serve(fmt::format("/pictures/{}.png", user), {.body = user});
    std::optional<std::vector<ZMFBv2::UserPicture>> pictures;
    client->getUserListPictures({{{"id", "u1"}}, {{"id", "u2"}}, {{"id", "u3"}}}, {.width = 50, .height = 50},
                                [&pictures](const auto& answer) { pictures = answer; });
    for (std::size_t user = 1; user <= 3; ++user) {
        // Pictures are looked up one after another, so the next operation appears only after the
        // current one is answered and its download is done. The download is a real request, hence
        // the waiting.
        ASSERT_TRUE(device->waitUntil([&] { return plugin->operations.size() == user; }));
        plugin->answer(fmt::format(R"({{"data": {{"url": "{}"}}}})",
                                   server.url(fmt::format("/pictures/u{}.png", user))));
    }
    ASSERT_TRUE(device->waitUntil([&] { return pictures.has_value(); }));
    // The size of 50 is asked for as 100 because sizes are given in points and this test device
    // has two pixels to each.
    EXPECT_EQ(plugin->operations.front(), "u1/picture?redirect=false&width=100&height=100&");
    ASSERT_EQ(pictures->size(), 3U);
    const StoredFile file = *pictures->back().picture;
    EXPECT_THAT(file.filename, testing::EndsWith("-u3.png"));
    EXPECT_EQ(device->engine().files().read(file.filename, file.baseDir), "u3");
    EXPECT_EQ(member(*pictures->front().user, "id"), "u1");

    std::optional<StoredFile> again;
    const auto keepPicture = [&again](const std::optional<StoredFile>& answer) { again = answer; };
    client->getPicture(
        {.userId = "u3", .requestParams = {.width = 50, .height = 50}, .callback = keepPicture});
    // Answered inside the call, with no waiting: both the address and the file of u3 are cached.
    EXPECT_EQ(again, file);
    (void)device->engine().files().remove(file.filename, file.baseDir);
    again.reset();
    client->getPicture(
        {.userId = "u3", .requestParams = {.width = 50, .height = 50}, .callback = keepPicture});
    ASSERT_TRUE(device->waitUntil([&] { return again.has_value(); }));
    // With the file removed, the cached address is used again. The plugin still counts 3 lookups,
    // while the server has served 3 + 1 = 4 downloads.
    EXPECT_EQ(plugin->operations.size(), 3U);
    EXPECT_EQ(server.requests().size(), 4U);
}

} // namespace
} // namespace mw::zm
