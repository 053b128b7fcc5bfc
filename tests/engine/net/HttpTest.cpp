/*
 * Sends requests to a loopback server and to shipped files, and checks the replies that come back.
 * Nothing is called back from within a request; replies arrive while test::finishRequests runs the
 * pending ones to their end. The Subscription that a request returns must be held until then,
 * since resetting it cancels the callback.
 */
#include "engine/net/Http.h"

#include "support/engine/LoopbackServer.h"
#include "support/engine/ScratchFiles.h"

#include <gtest/gtest.h>

namespace mw {
namespace {

struct HttpTest : testing::Test, test::ScratchFiles {
    HttpReply fetch(HttpRequest request) {
        std::vector<HttpReply> replies;
        // Held in a variable so that the request lives until it is finished below; the callback
        // writes to a local list, which must not be left behind.
        const auto call =
            http.request(std::move(request), [&](const auto& reply) { replies.push_back(reply); });
        EXPECT_TRUE(replies.empty());
        test::finishRequests(http);
        EXPECT_EQ(replies.size(), 1U);
        return replies.at(0);
    }

    test::LoopbackServer server;
    // Declared after the server, so it is destroyed first and no request outlives the server it
    // talks to.
    Http http{files};
};

TEST_F(HttpTest, CarriesMethodHeadersAndBodyAndFollowsRedirects) {
    server.serve("/put", {.status = 201, .body = "made"});
    const HttpReply reply = fetch({.url = server.url("/put?a=1"),
                                   .method = HttpRequest::Method::Put,
                                   .headers = {{"Authorization", "Basic eDp5"}},
                                   .body = "payload"});
    EXPECT_TRUE(reply.ok());
    EXPECT_EQ(reply.body, "made");
    const auto seen = server.requests().at(0);
    EXPECT_EQ(seen.method, "PUT");
    EXPECT_EQ(seen.body, "payload");
    EXPECT_EQ(seen.headers.at("Authorization"), "Basic eDp5");

    server.serve("/old", {.status = 302, .headers = {{"Location", "/put"}}});
    EXPECT_EQ(fetch({.url = server.url("/old")}).body, "made");

    const HttpReply missing = fetch({.url = server.url("/missing")});
    // A 404 is a complete answer from the server, so it carries its status and is not an error.
    EXPECT_FALSE(missing.isError);
    EXPECT_EQ(missing.status, 404);
}

TEST_F(HttpTest, EveryKindOfTroubleEndsInOneErrorWithoutABody) {
    resources.write("secret", "x");
    const std::string secretFile = "file://" + (resources.path() / "secret").string();
    server.serve("/big", {.body = std::string(100'000, 'x')});
    server.serve("/slow", {.delay = 60s});
    server.serve("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    server.serve("/to-file", {.status = 302, .headers = {{"Location", secretFile}}});
    server.serve("/to-resource", {.status = 302, .headers = {{"Location", "resource://secret"}}});

    const HttpRequest requests[] = {
        {.url = server.url("/big"), .maxReplySize = 99'999},
        {.url = server.url("/slow"), .timeout = 50ms},
        {.url = server.url("/loop")},
        {.url = server.url("/to-file")},
        {.url = server.url("/to-resource")},
        {.url = server.url("/big"), .headers = {{"A", "b\r\nInjected: c"}}},
        {.url = test::LoopbackServer::deadUrl()},
        {.url = secretFile},
        {.url = ""},
    };
    for (const HttpRequest& request : requests) {
        const HttpReply reply = fetch(request);
        EXPECT_TRUE(reply.isError) << request.url;
        EXPECT_NE(reply.error, "") << request.url;
        EXPECT_EQ(reply.body, "") << request.url;
    }
}

TEST_F(HttpTest, ServesShippedFilesAndNothingBesideThem) {
    resources.write("ads/a b.json", "{}");
    documents.write("save", "mine");
    EXPECT_EQ(fetch({.url = "resource://ads/a%20b.json?v=2"}).body, "{}");
    // %2E%2E decodes to "..", which would lead out of the resources into the documents beside
    // them; the file exists there, and the reply is still 404.
    EXPECT_EQ(fetch({.url = "resource://%2E%2E/" + documents.path().filename().string() + "/save"}).status,
              404);
}

TEST_F(HttpTest, ACancelledRequestNeverCallsBackEvenInThePollThatEndsIt) {
    server.serve("/slow", {.delay = 60s});
    int calls = 0;
    Subscription slow = http.request({.url = server.url("/slow")}, [&](const auto&) { ++calls; });
    Subscription second;
    const Subscription first = http.request({.url = "resource://a"}, [&](const auto&) {
        // The second request may already be done in the same poll, so resetting it here must still
        // stop a callback that is about to run.
        slow.reset();
        second.reset();
    });
    second = http.request({.url = "resource://b"}, [&](const auto&) { ++calls; });
    test::finishRequests(http);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(first.active());
}

TEST_F(HttpTest, OnlyASuccessfulDownloadReplacesTheFile) {
    const auto download = [&](const std::string& name) {
        // Stays false if the callback never comes, so a refused name counts as a failure either
        // way.
        bool ok = false;
        const auto call = http.download({.url = server.url("/picture")}, name, Directory::Temporary,
                                        [&](const HttpReply& reply) { ok = !reply.isError; });
        test::finishRequests(http);
        return ok;
    };
    server.serve("/picture", {.body = "pixels"});
    EXPECT_TRUE(download("picture.png"));
    EXPECT_FALSE(download("../picture.png"));
    // A download treats status 500 as an error, and the body "oops" must not touch the picture
    // saved before.
    server.serve("/picture", {.status = 500, .body = "oops"});
    EXPECT_FALSE(download("picture.png"));
    EXPECT_EQ(temporary.read("picture.png"), "pixels");
}

} // namespace
} // namespace mw
