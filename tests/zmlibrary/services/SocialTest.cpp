/*
 * Drives the social client ZMFB, the session service ZMFBService and ZMShare. The Social tests
 * script the plug-in: a call on the client adds a name to the plug-in's operations, the test
 * answers with grant(), answer() or send(), and the callbacks write the result into heard. The
 * SocialSession tests use simulated or plain devices instead and restart the library to see what a
 * session leaves behind. Requests are queued, so the order of answers in a test follows the order
 * of the operations.
 */
#include "engine/native/Dialogs.h"
#include "engine/native/Extensions.h"
#include "engine/net/Http.h"
#include "support/engine/LoopbackServer.h"
#include "support/services/ScriptedSocialPlugin.h"
#include "zmlibrary/services/ServicesTest.h"
#include "zmlibrary/services/social/ZMFB.h"
#include "zmlibrary/services/social/ZMFBService.h"
#include "zmlibrary/services/social/ZMShare.h"

namespace mw::zm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = SocialEvent::Type;
using Phase = SocialEvent::Phase;

/// A client of its own over a scripted plug-in.
class Social : public test::ServicesTest {
protected:
    // The plug-in is installed after start(), when the library's own client already exists, and
    // before fb is made. So fb speaks to the script, while library().fb stays without a plug-in,
    // which WithoutAPluginEveryOperationFails relies on.
    Social() {
        start();
        device->engine().extensions().install<SocialNetworkPlugin>(plugin);
        fb.emplace(library(), ZMFBConfig{.appId = "7", .graphAddress = "https://graph.test"});
    }

    // Sets the token without sending a session event, so requests that need just these two
    // permissions run without a login first.
    void logIn() { plugin->token = {.grantedPermissions = {"public_profile", "user_friends"}}; }
    ZMFB::JsonCallback keep() {
        // A failed request hands over a null Json, which shows up in heard as "null".
        return [this](const Json& answer) { heard.push_back(toJsonText(answer)); };
    }
    ZMFB::EventCallback outcome() {
        return [this](const SocialEvent& event) {
            // A structured error is recorded by its message, a bare isError as "error", and
            // success as "done".
            heard.push_back(event.error ? event.error->message : event.isError ? "error" : "done");
        };
    }

    std::shared_ptr<test::ScriptedSocialPlugin> plugin = std::make_shared<test::ScriptedSocialPlugin>();
    std::optional<ZMFB> fb;
};

TEST_F(Social, RequestsRunInOrderAfterTheirLoginAndALogoutFailsThoseThatWait) {
    for (const char* user : {"a", "b/../c", "d", "e"})
        fb->getUserInfo(user, keep());
    plugin->grant();
    EXPECT_TRUE(fb->didLogin());
    plugin->answer("1");
    // Request "a" is answered and the second is under way when the logout is asked for. That one
    // still gets its answer "2"; the two behind it never reach the plug-in and end as null.
    fb->logout();
    plugin->answer("2");
    plugin->send({Type::Session, Phase::Logout});

    // The user name is escaped to one path segment, so its slashes and dots cannot lead to another
    // path.
    EXPECT_THAT(plugin->operations, ElementsAre("login public_profile", "a", "b%2F..%2Fc", "logout"));
    EXPECT_THAT(heard, ElementsAre("1", "2", "null", "null"));
    EXPECT_FALSE(fb->didLogin());
}

TEST_F(Social, AMissingPermissionIsAskedForOnce) {
    logIn();
    fb->postPhotoToUserAlbum({"photo.png"}, {}, outcome(), {});
    plugin->grant();
    // The event has isError but no structured error, hence "error" in heard. The plain text goes
    // to the tracker instead.
    plugin->send({.isError = true, .response = "Refused: me/photos?access_token=SECRET&x=1"});
    fb->deleteScore("me", outcome());
    plugin->grant();
    fb->setScore("me", 5, outcome());

    EXPECT_THAT(plugin->operations,
                ElementsAre("login publish_actions", "me/photos", "login publish_actions"));
    EXPECT_THAT(heard, ElementsAre("error", "error"));
    // The value of access_token is replaced by "hidden" before the text is reported, while the
    // path and the other parameter stay readable. The label in brackets tells which request
    // failed.
    EXPECT_THAT(device->tracker.errors,
                testing::Contains(testing::HasSubstr(
                    "FB-Error (ZM-Post Photo to Album): Refused: me/photos?access_token=hidden&x=1")));
}

TEST_F(Social, ALoginThatLeavesNoTokenFailsItsRequest) {
    fb->getUserInfo("me", keep());
    // The event reports a login, but the plug-in's token was never set. The client goes by the
    // token: the request fails, and the login remains the single operation.
    plugin->send({Type::Session, Phase::Login});
    EXPECT_THAT(heard, ElementsAre("null"));
    EXPECT_EQ(plugin->operations.size(), 1U);
}

TEST_F(Social, AListingGathersTheMatchingEntriesOfAllItsPages) {
    logIn();
    fb->getUserFriends({.fields = {"id", "on"}, .filters = std::make_shared<Json>(Json{{"on", 1}})}, keep());
    EXPECT_EQ(plugin->params["fields"], "id,on");
    // Queued behind the listing. The further pages belong to the listing's request, so me/scores
    // runs after p?2& and not between the pages.
    fb->getScore("me", keep());
    // Entry 2 lacks "on" and is filtered out. The next address is cut down to what follows the
    // graph address and version, which makes the operation "p?2&".
    plugin->answer(
        R"({"data": [{"id": 1, "on": 1}, {"id": 2}], "paging": {"next": "https://graph.test/v2.5/p?2"}})");
    // This host merely begins like the graph address, so the link is not followed. The listing
    // ends here and hands over entries 1 and 3.
    plugin->answer(R"({"data": [{"id": 3, "on": 1}], "paging": {"next": "https://graph.test.evil/p?3"}})");
    // Text that does not parse gives the score request an empty list, not null.
    plugin->answer("no JSON");

    EXPECT_THAT(plugin->operations, ElementsAre("me/friends", "p?2&", "me/scores"));
    EXPECT_THAT(heard, ElementsAre(R"([{"id":1,"on":1},{"id":3,"on":1}])", "[]"));
}

TEST_F(Social, ATimeOutLiftsTheBlockAndItsLateAnswerIsDropped) {
    plugin->token = {.grantedPermissions = {"public_profile", "publish_actions"}};
    // The callback throws on purpose: the time-out has to lift the block and start the next
    // request all the same.
    fb->postPhotoToUserAlbum({"photo.png"}, {}, [](const SocialEvent&) { throw Error("Careless caller"); },
                             {});
    fb->getUserInfo("me", keep());
    // Taken while the photo request is still running, since the ticket is what ties an answer to
    // its request.
    const SocialTicket late = plugin->ticket;
    EXPECT_TRUE(device->engine().dialogs().isActivityIndicatorShown());
    device->wait(31s);
    EXPECT_FALSE(device->engine().dialogs().isActivityIndicatorShown());

    // Neither event may complete getUserInfo: the first carries the ticket of the request that
    // timed out, the second is of the Dialog type. The plain answer "3" is the one that counts.
    plugin->listener({.response = "1", .ticket = late});
    plugin->send({.type = Type::Dialog, .response = "2"});
    plugin->answer("3");
    EXPECT_THAT(heard, ElementsAre("3"));
}

TEST_F(Social, DialogsWaitForThePlayerAndReadTheirAnswers) {
    logIn();
    for (const char* response : {"fbconnect://success?PostID=", "{}"}) {
        fb->postToWall({"Name", "On %{device_name}", "In %{store_name}"}, outcome(), {});
        // Longer than the 31 seconds that end a plain request above; a dialog is still open for
        // its answer after that time.
        device->wait(40s);
        plugin->send({.type = Type::Dialog, .response = response});
    }
    EXPECT_EQ(plugin->params["description"], "In your app store");
    // The first response names a post id but leaves it blank and counts as an error, so just one
    // of the two posts is measured.
    EXPECT_EQ(device->tracker.socialHits.size(), 1U);

    // The error code is compared as a whole: 4201 means cancelled, while 42010, which starts with
    // the same digits, falls to "See error code". A blank code gives "Unknown error", and a
    // response without error_code is a success.
    for (const char* response : {"x?error_code=4201", "x?error_code=42010", "x?error_code=", "success"}) {
        fb->showInviteFriendsWithoutAppDialog({}, outcome());
        plugin->send({.type = Type::Dialog, .response = response});
    }
    EXPECT_THAT(heard, ElementsAre("error", "done", "User cancelled the Dialog flow", "See error code",
                                   "Unknown error", "done"));
}

TEST_F(Social, WithoutAPluginEveryOperationFails) {
    ZMFB& absent = library().fb;
    absent.login({.callback = outcome(), .blockInterface = true});
    absent.postToWall({"a", "b", "c"}, outcome(), {});
    absent.getUserFriends({}, keep());
    device->wait(200ms);
    absent.logout(outcome());
    device->wait(200ms);
    EXPECT_THAT(heard, ElementsAre("error", "error", "null", "error"));
    // The login asked for a blocked interface, so its failure has to lift the block too.
    EXPECT_FALSE(device->engine().dialogs().isActivityIndicatorShown());
}

TEST_F(Social, PicturesLandUnderPlainNamesAndAreFetchedOnce) {
    test::LoopbackServer server;
    // Serves the profile answer that names where the user's picture is to be found. The server
    // compares decoded paths, which is why "a b" is registered with a plain space.
    const auto pointTo = [&](const std::string& user, const std::string& url) {
        server.serve("/v2.5/" + user + "/picture", {.body = toJsonText({{"data", {{"url", url}}}})});
    };
    // Once decoded, the last segment contains "../". The file name pattern below, hex digits, a
    // hyphen, then letters, digits and dots, leaves no room for a separator.
    pointTo("a b", server.url("/x/..%2Fsave.png"));
    pointTo("thief", "resource://ZMBuildSettings.json");
    server.serve("/x/../save.png", {.body = "picture"});
    ZMFB client(library(), {.graphAddress = server.url()});

    std::vector<ZMFB::UserPicture> pictures;
    client.getUserListPictures({"a b", "nobody", "thief", "a b"}, {.width = 40, .height = 30},
                               [&](const auto& fetched) { pictures = fetched; });
    ASSERT_TRUE(device->waitUntil([&] { return !pictures.empty(); }));

    EXPECT_THAT(pictures[0].picture.value().filename, testing::MatchesRegex("[0-9a-f]+-[A-Za-z0-9.]+"));
    EXPECT_EQ(folders.temporary.read(pictures[0].picture->filename), "picture");
    // "nobody" has no profile answer and "thief" points to a resource of the app instead of the
    // web. Both keep their place in the result, without a picture, so the results line up with the
    // users asked for.
    EXPECT_FALSE(pictures[1].picture || pictures[2].picture);
    EXPECT_EQ(pictures[3].picture, pictures[0].picture);
    // Three lookups, for "a b", "nobody" and "thief", and one download. The repeated "a b" shares
    // the first result.
    ASSERT_EQ(server.requests().size(), 4U);
    // The requested size is doubled: 40 by 30 becomes 80 by 60.
    EXPECT_EQ(server.requests()[0].target, "/v2.5/a%20b/picture?redirect=false&width=80&height=60&");
}

TEST_F(Social, TheServiceDeletesRepeatedAndEmptyRequests) {
    logIn();
    const LibraryServices& given = library();
    // The library's services with one exchange: the scripted client stands where the library's own
    // would be.
    const LibraryServices scripted{given,
                                   given.links,
                                   given.popups,
                                   given.interactions,
                                   given.rating,
                                   given.moreGames,
                                   given.localNotifications,
                                   *fb,
                                   given.interApp};
    ZMFBService service(scripted, {});
    service.fetchInboundRequests(true);
    // Request 2 has the sender and data of request 1, since data is compared as JSON and key order
    // does not count. Request 3 has another sender and stays. Request 4 has no data and is deleted
    // along with 2.
    plugin->answer(R"({"data": [{"id": "1", "from": {"id": "a"}, "data": "{\"x\":1,\"y\":2}"},
                                {"id": "2", "from": {"id": "a"}, "data": "{\"y\":2, \"x\":1}"},
                                {"id": "3", "from": {"id": "b"}, "data": "{\"x\":1,\"y\":2}"},
                                {"id": "4", "from": {"id": "b"}}]})");
    plugin->answer("true");
    plugin->answer("true");
    service.fetchInboundRequests();
    plugin->answer(R"({"data": []})");
    // The empty listing of the second fetch does not remove the two requests already kept.
    EXPECT_EQ(service.asyncData().getLocalData(ZMFBService::kInboundRequests).size(), 2U);

    service.deleteAllInboundRequests();
    // The deletes go one at a time: this answers the one for "1" and lets "3" follow. The local
    // list is empty without waiting for the last answer.
    plugin->answer("true");
    EXPECT_THAT(plugin->operations, ElementsAre("me/apprequests", "2", "4", "me/apprequests", "1", "3"));
    EXPECT_TRUE(service.asyncData().getLocalData(ZMFBService::kInboundRequests).empty());
}

class SocialSession : public test::ServicesTest {
protected:
    void startSession(Device kind) {
        setup.options.device = std::move(kind);
        // The service refers to the library that start() destroys, so it goes first. Listening
        // begins before the new service exists, so that a session restored during its start is
        // heard.
        service.reset();
        start();
        listen(library().notifications, {"kFacebookService", ZMFBService::kLoggedIn});
        service.emplace(library(), ZMFBService::Config());
        service->start();
        device->wait(1s);
    }
    [[nodiscard]] const Json& known(const char* key) const { return service->asyncData().getLocalData(key); }

    std::optional<ZMFBService> service;
};

TEST_F(SocialSession, IsRestoredAndReconnectedUntilAReconnectFails) {
    startSession(Device::simulatedPhone());
    EXPECT_THAT(heard, IsEmpty());
    service->connect();
    device->tapText("User #2");
    service->fetchUserFriendsList();
    device->wait(1s);
    EXPECT_EQ(textAt(known(ZMFBService::kUserInfo), "id"), "fake-2222222222");

    startSession(Device::simulatedPhone());
    EXPECT_TRUE(library().fb.isLoggedIn());
    // Nothing was fetched since the restart, so the list comes from what the earlier run saved.
    EXPECT_EQ(textAt(known(ZMFBService::kFriendsList).at(1), "id"), "fake-3333333333");

    startSession(Device::phone());
    // start() cleared heard, so both notifications stem from this run. The failed reconnect also
    // wipes the saved user data.
    EXPECT_EQ(heard.size(), 2U);
    EXPECT_TRUE(service->asyncData().getLocalData().empty());
}

TEST_F(SocialSession, SharingUsesTheSheetOrInTheSimulatorTheNetwork) {
    const ShareParams params{
        .message = "Get it in %{store_name}", .caption = "Caption", .hashtags = {"a", "b"}};
    startSession(Device::phone());
    EXPECT_THROW(ZMShare::share(library(), {}), Error);
    ZMShare::share(library(), params);
    device->frames(2);
    device->tapText("Save and copy");
    // The hashtags follow the message, and as no address was given, the maker link from the
    // fixture's config ends the text. The caption is not part of it.
    EXPECT_EQ(device->host().clipboard, "Get it in your app store #a #b\nhttps://maker.test");

    startSession(Device::simulatedPhone());
    ZMShare::share(library(), params);
    // The simulated network asks for a user first, then for the post, then shows its result; each
    // step gets a second to appear before the tap.
    for (const char* button : {"User #1", "Share!", "sucessfully"}) {
        device->wait(1s);
        device->tapText(button);
    }
}

} // namespace
} // namespace mw::zm
