/*
 * Tests the first social module through a fake plugin: the test plays the network by granting
 * logins, sending answers and raising events, then compares the operations the plugin received
 * with the answers the callbacks heard. Requests form one queue. The first request made while
 * logged out starts a login, and after that each waits for the one before it. Scores and
 * achievements take another road: with a graph address and an app token configured, they are
 * posted to a loopback HTTP server instead of going through the plugin.
 */
#include "engine/native/Dialogs.h"
#include "engine/net/Http.h"
#include "support/engine/LoopbackServer.h"
#include "zmlibrary/old/analytics/OldAnalyticsModules.h"
#include "zmlibrary/old/social/OldSocialTest.h"
#include "zmlibrary/old/social/ZMFBv1.h"
#include "zmlibrary/old/social/ZMFBv2.h"
#include "zmlibrary/old/social/ZMTwitterv1.h"

namespace mw::zm {
namespace {

using testing::ElementsAre;
using Type = SocialEvent::Type;
using Phase = SocialEvent::Phase;

// SetUp() starts a game with the default configuration and no session, so a test that wants one
// calls grant() itself.
class FBv1 : public test::OldSocialTest {
protected:
    void SetUp() override { startWith({}); }

    void startWith(ZMFBConfig fb) {
        start({.fb = std::move(fb)});
        client = load<ZMFBv1>("zmlibrary.ZMFB-v1");
    }

    // Appends each answer as compact JSON text, so heard shows both the order of the callbacks and
    // how often they ran.
    ZMFBv1::Callback keep() {
        return [this](const Json& answer) { heard.push_back(toJsonText(answer)); };
    }

    std::shared_ptr<ZMFBv1> client;
};

TEST_F(FBv1, EveryVersionedNameResolvesToItsOwnModuleOnlyWhenAskedFor) {
    provideOldAnalyticsModules(library(), {});
    ZMRequire& modules = library().modules;
    EXPECT_EQ(modules.require<ZMFBv1>("ZMFB-v1"), client);
    EXPECT_TRUE(modules.require<ZMFBv2>("zmlibrary.ZMFB-v2"));
    EXPECT_FALSE(modules.require<ZMFBv1>("zmlibrary.ZMFB-v2"));
    EXPECT_FALSE(modules.require<ZMFBv1>("zmlibrary.ZMFB"));
    EXPECT_FALSE(device->printed("Using old analytics"));
    // The notice appears when the module is required, not when it is provided, which the check
    // before this line proves.
    EXPECT_TRUE(modules.require<ZMAnalyticsv1>("zmlibrary.ZMAnalytics-v1"));
    EXPECT_TRUE(device->printed("Using old analytics"));
    const auto twitter = modules.require<ZMTwitterv1>("ZMTwitter-v1");
    ASSERT_TRUE(twitter);
    // This game keeps no microblog keys.
    EXPECT_THROW(twitter->login({}), Error);
}

TEST_F(FBv1, RequestsWaitForALoginMadeForThemAndRunInTheOrderCalled) {
    client->getUserInfo(keep(), "a/b");
    client->getUserFriends(keep());
    client->logout(keep());
    // Three calls cause one login; none of them reaches the plugin before it is granted.
    EXPECT_THAT(plugin->operations, ElementsAre("login publish_actions"));
    plugin->grant();
    EXPECT_TRUE(client->didLogin());
    plugin->answer(R"({"id": "7"})");
    // Each next link leads to another page, and the operation keeps just its path and query. The
    // callback runs once, after the page that has no next link, with the entries of all three
    // pages.
    plugin->answer(R"({"data": [{"id": 1}], "paging": {"next": "https://graph.test/me/friends?after=1"}})");
    plugin->answer(R"({"data": [{"id": 2}], "paging": {"next": "https://graph.test/me/friends?after=2"}})");
    plugin->answer(R"({"data": [{"id": 3}]})");
    plugin->send({Type::Session, Phase::Logout});

    EXPECT_THAT(plugin->operations, ElementsAre("login publish_actions", "a%2Fb", "me/friends",
                                                "me/friends?after=1&", "me/friends?after=2&", "logout"));
    // The last entry is the logout's. The logout event brings no response, and the callback hears
    // the friend list of the previous answer again.
    EXPECT_THAT(heard, ElementsAre(R"({"id":"7"})", R"([{"id":1},{"id":2},{"id":3}])",
                                   R"([{"id":1},{"id":2},{"id":3}])"));
    EXPECT_FALSE(client->didLogin());
}

TEST_F(FBv1, ACallbackThatAsksAgainWaitsBehindThoseAlreadyWaiting) {
    plugin->grant();
    client->likeObject("o", [this](const Json& answer) {
        heard.push_back("liked " + toJsonText(answer));
        // Asked from inside a callback while the friends request is already waiting, so it must
        // run third and not jump ahead.
        client->getUserInfo(keep(), "third");
    });
    client->getUserFriendsWithApp(keep());
    plugin->answer("{}");
    plugin->answer(R"({"data": [{"id": 1, "installed": true}, {"id": 2}, {"id": 3, "installed": false}]})");
    plugin->answer(R"({"id": "3"})");
    EXPECT_THAT(plugin->operations, ElementsAre("o/likes", "me/friends?fields=name,installed", "third"));
    // An empty object reaches the callback as an empty list. Friends 2 and 3 are filtered out: a
    // missing installed mark counts the same as false.
    EXPECT_THAT(heard, ElementsAre("liked []", R"([{"id":1,"installed":true}])", R"({"id":"3"})"));
}

TEST_F(FBv1, ACancelledLoginDropsTheWaitingRequestsSilently) {
    client->getUserFriends(keep());
    plugin->send({Type::Session, Phase::LoginCancelled});
    client->getUserInfo(keep());
    // The second login shows that the cancel emptied the queue and left the module able to start
    // again. The new request is still waiting, so nothing has been heard.
    EXPECT_THAT(plugin->operations, ElementsAre("login publish_actions", "login publish_actions"));
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_FALSE(client->didLogin());
}

TEST_F(FBv1, AnErrorEventFailsTheCurrentAndTheWaitingRequestsOnceAndFreesTheQueue) {
    plugin->grant();
    client->getUserInfo(keep());
    client->getUserFriends(keep());
    // One error event ends both the running and the waiting request, each with a single error
    // answer. The session survives, so the next request needs no new login.
    plugin->send({.isError = true, .response = "Broken: me?access_token=SECRET"});
    EXPECT_EQ(heard.size(), 2U);
    EXPECT_THAT(heard, testing::Each(testing::HasSubstr(R"("isError":true)")));
    EXPECT_FALSE(leaked("SECRET"));
    EXPECT_TRUE(device->printed("FB LISTENER"));

    client->getUserInfo(keep(), "next");
    plugin->answer(R"({"id": "9"})");
    EXPECT_EQ(plugin->operations.back(), "next");
    EXPECT_EQ(heard.back(), R"({"id":"9"})");
}

// Starts with a server address and an app token, already logged in. It replaces the base SetUp(),
// so the game is started once.
class FBv1Direct : public FBv1 {
protected:
    void SetUp() override {
        startWith({.graphAddress = server.url(), .appToken = "APP&TOKEN"});
        plugin->grant();
    }

    test::LoopbackServer server;
};

TEST_F(FBv1Direct, AScoreFetchesTheUserFirstAndGoesStraightToTheGraphEscaped) {
    bool called = false;
    client->setScore(12.5, [&called] { called = true; });
    // The address of a score contains the user's id, which is not known yet, so the plugin is
    // asked for "me" first.
    EXPECT_EQ(plugin->operations.back(), "me");
    plugin->answer(R"({"id": "u 1"})");
    test::finishRequests(device->engine().http());

    ASSERT_EQ(server.requests().size(), 1U);
    const auto posted = server.requests().front();
    EXPECT_EQ(posted.method, "POST");
    // Both the id and the token are escaped: the space becomes %20 and the ampersand %26, which
    // would otherwise split the query.
    EXPECT_EQ(posted.target, "/u%201/scores?score=12.5&access_token=APP%26TOKEN");
    EXPECT_TRUE(called);
    EXPECT_FALSE(leaked("TOKEN"));
}

TEST_F(FBv1Direct, AnAchievementIsCompleteOnlyWhenAReplySaysSo) {
    struct Case {
        test::LoopbackServer::Reply reply;
        bool didComplete;
    };
    // A plain success completes the achievement, and so does a 400 with code 3501. Code 1 does
    // not, nor does a body that is not JSON.
    const Case cases[] = {{{.body = "{}"}, true},
                          {{.status = 400, .body = R"({"error": {"code": 3501}})"}, true},
                          {{.status = 400, .body = R"({"error": {"code": 1}})"}, false},
                          {{.status = 500, .body = "down"}, false}};
    // Fetches the id beforehand, so each achievement below is posted to /7 without another lookup.
    client->getUserInfo(keep());
    plugin->answer(R"({"id": "7"})");
    for (const Case& each : cases) {
        server.serve("/7/achievements", each.reply);
        // Starts empty in each round. An empty optional equals neither true nor false, so a
        // callback that does not run fails the comparison.
        std::optional<bool> answer;
        client->completeAchievement("https://game.test/a?b=1", [&answer](bool done) { answer = done; });
        test::finishRequests(device->engine().http());
        EXPECT_EQ(answer, each.didComplete) << each.reply.body;
    }
    EXPECT_EQ(server.requests().front().target,
              "/7/achievements?achievement=https%3A%2F%2Fgame.test%2Fa%3Fb%3D1&access_token=APP%26TOKEN");
}

} // namespace
} // namespace mw::zm
