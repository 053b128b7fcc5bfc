/*
 * Runs the old Twitter client against a loopback server that recomputes the signature of each
 * signed request before answering it. The client walks from request token through the
 * authorisation redirect to the access token, and each step's handler demands the values handed
 * out by the step before. The server object outlives a restart of the client, so its request
 * counts show which steps a second run skipped. Callbacks append to shared lists, and the tests
 * wait for those lists to grow.
 */
#include "base/Text.h"
#include "engine/native/Dialogs.h"
#include "engine/system/Digest.h"
#include "engine/system/Encoding.h"
#include "support/engine/LoopbackServer.h"
#include "zmlibrary/old/social/OldSocialTest.h"
#include "zmlibrary/old/social/ZMTwitterv1.h"

#include <sys/stat.h>

#include <atomic>

namespace mw::zm {
namespace {

using Server = test::LoopbackServer;

// The ampersand is deliberate test data: it also separates the two halves of the signing key, so a
// client that forgets to escape the secret gets a different signature.
constexpr std::string_view kConsumerSecret = "consumer&secret";
constexpr std::string_view kWebUrl = "https://app.test/done";

/// The microblog service on loopback. Each step refuses a request whose signature is not the one that the
/// secrets known at that step give.
class Microblog {
public:
    // The second argument of serveSigned is the token secret in force at that step: none at first,
    // RTS once the request token is given out, and ATS for calls made with the access token.
    Microblog() {
        serveSigned("/oauth/request_token", "", [](const oauth1::Parameters& sent) -> Server::Reply {
            if (valueOf(sent, "oauth_callback") != kWebUrl)
                return {.status = 400};
            return {.body = "oauth_token=RT&oauth_token_secret=RTS&oauth_callback_confirmed=true"};
        });
        // The header takes a copy of the address here; assigning to authorised later does not
        // alter this reply.
        server.serve("/oauth/authenticate", {.status = 302, .headers = {{"Location", authorised}}});
        serveSigned("/oauth/access_token", "RTS", [](const oauth1::Parameters& sent) -> Server::Reply {
            if (valueOf(sent, "oauth_token") != "RT" || valueOf(sent, "oauth_verifier") != "V")
                return {.status = 401};
            return {.body = "oauth_token=AT&oauth_token_secret=ATS&user_id=42&screen_name=witch"};
        });
        serveSigned("/1.1/account/verify_credentials.json", "ATS",
                    [](const oauth1::Parameters& sent) -> Server::Reply {
                        if (valueOf(sent, "oauth_token") != "AT" || valueOf(sent, "skip_status") != "true")
                            return {.status = 401,
                                    .body = R"({"errors": [{"code": 89, "message": "Invalid token"}]})"};
                        return {.body = R"({"screen_name": "witch", "id": 42})"};
                    });
        replyToPosts("");
    }

    /// Empty for success. The server holds it, so that its thread reads it under the server's lock.
    void replyToPosts(const std::string& reply) {
        serveSigned("/1.1/statuses/update.json", "ATS", [reply](const oauth1::Parameters&) -> Server::Reply {
            // With an empty reply the post succeeds with 200 and "{}"; any other text is sent as
            // the body of a 403.
            return {.status = reply.empty() ? 200 : 403, .body = reply.empty() ? "{}" : reply};
        });
    }

    /// The signed requests that reached a step, oldest first.
    [[nodiscard]] std::vector<Server::Request> at(const std::string& path) const {
        // Gives copies of the requests, including those turned away for a bad signature, so a
        // count here says nothing about acceptance; refused tells that.
        std::vector<Server::Request> found;
        for (const Server::Request& request : server.requests())
            if (request.path == path)
                found.push_back(request);
        return found;
    }

    Server server;
    /// Where the authorisation page sends the player.
    std::string authorised = std::string(kWebUrl) + "?oauth_token=RT&oauth_verifier=V";
    // Raised on the server's thread and read on the test's, hence atomic. It counts bad signatures
    // and wrong consumer keys, not the 400 or 401 that a step's own check returns.
    std::atomic<int> refused = 0;

private:
    static std::string valueOf(const oauth1::Parameters& parameters, std::string_view name) {
        for (const auto& [key, value] : parameters)
            if (key == name)
                return value;
        // A missing parameter looks the same as an empty one.
        return {};
    }

    static oauth1::Parameters formOf(std::string_view text) {
        oauth1::Parameters fields;
        for (const auto& [name, value] : formFields(text)) {
            std::string plain = value;
            // Plus signs must become spaces before percent-decoding: "a+b%2Bc" gives "a b+c",
            // while the reverse order would also turn the decoded plus into a space.
            std::replace(plain.begin(), plain.end(), '+', ' ');
            fields.emplace_back(encoding::urlUnescape(name), encoding::urlUnescape(plain));
        }
        return fields;
    }

    /// The header's parameters and the body's, with the signature apart.
    static std::pair<oauth1::Parameters, std::string> parametersOf(const Server::Request& request) {
        oauth1::Parameters parameters = formOf(request.body);
        std::string signature;
        std::string header =
            request.headers.count("Authorization") ? request.headers.at("Authorization") : "";
        // The empty signature returned here makes serveSigned refuse the request.
        if (!header.starts_with("OAuth "))
            return {};
        for (std::string_view field : text::split(std::string_view(header).substr(6), ',')) {
            // For a field of blanks alone the search gives npos; taking the smaller of that and
            // the size keeps remove_prefix within the view.
            field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
            const std::size_t equals = field.find('=');
            const std::string name(field.substr(0, equals));
            // Cuts off the quotes around the value. In oauth_nonce="abc" the equals sign is at 11
            // and the size is 17, so three characters are taken from position 13. The value has to
            // be quoted for this to hold.
            const std::string value =
                encoding::urlUnescape(field.substr(equals + 2, field.size() - equals - 3));
            if (name == "oauth_signature")
                signature = value;
            else
                parameters.emplace_back(name, value);
        }
        return {parameters, signature};
    }

    void serveSigned(const std::string& path, std::string tokenSecret,
                     std::function<Server::Reply(const oauth1::Parameters&)> answer) {
        // The secret and the answer are captured by value because the handler runs long after this
        // call has returned.
        server.serveWith(path, [this, tokenSecret, answer](const Server::Request& request) -> Server::Reply {
            const auto [parameters, signature] = parametersOf(request);
            // The separator stays even without a token secret: the first step's key is
            // "consumer%26secret&", and the next one's is "consumer%26secret&RTS".
            const std::string key = oauth1::escape(kConsumerSecret) + '&' + oauth1::escape(tokenSecret);
            // The target still has its query, which baseString reads for itself. Query fields are
            // therefore merged into the list only after this check; adding them earlier would
            // count them twice.
            const std::string expected = encoding::toBase64(
                digest::hmac(digest::Algorithm::Sha1, key,
                             oauth1::baseString(request.method, server.url(request.target), parameters)));
            if (signature.empty() || signature != expected ||
                valueOf(parameters, "oauth_consumer_key") != "ck") {
                ++refused;
                return {.status = 401, .body = "bad signature"};
            }
            oauth1::Parameters all = parameters;
            if (const auto query = request.target.find('?'); query != std::string::npos)
                for (auto& field : formOf(request.target.substr(query + 1)))
                    all.push_back(std::move(field));
            return answer(all);
        });
    }
};

class Twitterv1Test : public test::OldSocialTest {
protected:
    void SetUp() override { restart(); }

    void restart(std::optional<ZMTwitterConfig> twitter = ZMTwitterConfig{"ck", std::string(kConsumerSecret),
                                                                          std::string(kWebUrl)}) {
        // Lets go of the old client before start() replaces the device it was loaded from.
        client.reset();
        start({.twitter = std::move(twitter), .microblogApi = microblog.server.url()});
        client = load<ZMTwitterv1>("zmlibrary.ZMTwitter-v1");
    }

    ZMTwitterv1::Callback keep() {
        // Both lists grow together, so the last entry of heard describes the last outcome.
        return [this](const ZMTwitterv1::Outcome& outcome) {
            outcomes.push_back(outcome);
            heard.push_back(outcome.isError ? "error: " + outcome.message : "ok");
        };
    }

    /// Runs until the client answers, and gives what it said.
    std::string awaitAnswer(std::size_t before) {
        // The count must be taken before the request is made. If the callback ran during the call
        // itself, a later count would already include it and the wait would run out.
        EXPECT_TRUE(device->waitUntil([&] { return outcomes.size() > before; }));
        return heard.empty() ? "" : heard.back();
    }

    std::string logIn(ZMTwitterv1::LoginParams params = {}) {
        params.callback = keep();
        const std::size_t before = outcomes.size();
        client->login(std::move(params));
        return awaitAnswer(before);
    }

    std::filesystem::path tokenFile() const { return keys.path() / "credentials" / ZMTwitterv1::kTokenName; }

    Microblog microblog;
    std::shared_ptr<ZMTwitterv1> client;
    std::vector<ZMTwitterv1::Outcome> outcomes;
};

mode_t modeOf(const std::filesystem::path& path) {
    // A failed stat gives 0, which matches none of the expected modes, so a missing file fails the
    // test. The mask drops the file type bits.
    struct stat facts {};
    return ::stat(path.c_str(), &facts) == 0 ? facts.st_mode & 0777 : 0;
}

TEST_F(Twitterv1Test, TheWebLoginRunsEndToEndWithSignedStepsAndKeepsTheTokenForTheOwnerAlone) {
    EXPECT_EQ(logIn(), "ok");
    EXPECT_EQ(microblog.refused, 0);
    EXPECT_EQ(microblog.at("/oauth/access_token").size(), 1U);
    EXPECT_TRUE(client->isLoggedIn());
    EXPECT_EQ(client->getScreenName(), "witch");

    EXPECT_EQ(modeOf(tokenFile()), 0600U);
    EXPECT_EQ(modeOf(tokenFile().parent_path()), 0700U);
    EXPECT_EQ(
        parseJson(keys.read(std::filesystem::path("credentials") / ZMTwitterv1::kTokenName)).valueOr({}),
        (Json{{"token", "AT"}, {"secret", "ATS"}}));
    // ATS is written to the token file, but neither it nor the temporary RTS may show up in the
    // console or the error reports.
    EXPECT_FALSE(leaked("ATS"));
    EXPECT_FALSE(leaked("RTS"));

    // The next run checks the kept token and opens no page.
    restart();
    EXPECT_EQ(logIn(), "ok");
    // Still the single request from the first run; the restored token cost one verification call
    // instead.
    EXPECT_EQ(microblog.at("/oauth/request_token").size(), 1U);
    EXPECT_EQ(microblog.at("/1.1/account/verify_credentials.json").size(), 1U);

    client->logout(keep());
    EXPECT_FALSE(client->isLoggedIn());
    EXPECT_EQ(logIn(), "ok");
    // Logging out forgets the kept token, so the full web login runs again. The third request
    // below comes from skipRestore, although a token is kept by then.
    EXPECT_EQ(microblog.at("/oauth/request_token").size(), 2U);
    EXPECT_EQ(logIn({.skipRestore = true}), "ok");
    EXPECT_EQ(microblog.at("/oauth/request_token").size(), 3U);
}

TEST_F(Twitterv1Test, OnlyTheAnswerToOurOwnRequestTokenAtTheCallbackAddressFinishesTheLogin) {
    // The last address begins with the same letters as the callback address and also holds it in
    // its query, so neither a loose prefix match nor a substring search would reject it. The
    // client treats it as a cancelled login.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(kWebUrl) + "?oauth_token=RT&oauth_verifier=V", "ok"},
        {std::string(kWebUrl) + "?denied=RT", "error: User cancelled login."},
        {std::string(kWebUrl) + "?oauth_token=OTHER&oauth_verifier=V",
         "error: The authorisation answered another request token."},
        {"https://app.test.evil/done?oauth_token=RT&oauth_verifier=V&https://app.test/done",
         "error: User cancelled login."},
    };
    for (const auto& [address, expected] : cases) {
        microblog.authorised = address;
        // Served anew for each case, because the earlier reply holds its own copy of the old
        // address.
        microblog.server.serve("/oauth/authenticate", {.status = 302, .headers = {{"Location", address}}});
        client->logout();
        EXPECT_EQ(logIn({.skipRestore = true}), expected) << address;
    }
    // Of the four cases only the first goes on to exchange its token; the foreign token is turned
    // down before any further request.
    EXPECT_EQ(microblog.at("/oauth/access_token").size(), 1U);
}

TEST_F(Twitterv1Test, ATokenReplyWithoutTokenAndSecretOrAnHttpFailureIsAFailure) {
    // Token values are replaced by "hidden" in the messages, while harmless fields stay readable,
    // listed by name. The second body is complete, so it is the status 500 alone that makes it
    // fail.
    const std::pair<Server::Reply, std::string> cases[] = {
        {{.body = "oauth_token=RT&oauth_callback_confirmed=true"},
         "error: Missing request token in oAuth request. Got: oauth_callback_confirmed=true&oauth_token=hidden"},
        {{.status = 500, .body = "oauth_token=RT&oauth_token_secret=RTS"},
         "error: Network error getting Request Token. Status: 500, Content: oauth_token=hidden&oauth_token_secret=hidden"},
    };
    for (const auto& [reply, expected] : cases) {
        // Takes the place of the signed handler, so the signature plays no part in this test.
        microblog.server.serve("/oauth/request_token", reply);
        EXPECT_EQ(logIn(), expected);
    }
    EXPECT_FALSE(leaked("RTS"));
    EXPECT_THAT(device->tracker.errors, testing::Contains(testing::HasSubstr(
                                            "ZMTwitter - requestAccessToken onError: Network error")));
}

TEST_F(Twitterv1Test, ATweetIsPostedOnlyOnceConfirmedAndTheServicesRefusalsAreTold) {
    ASSERT_EQ(logIn(), "ok");
    const auto tweet = [this](const std::string& button) {
        const std::size_t before = outcomes.size();
        client->tweet({.message = "Moon & stars", .callback = keep()});
        // Gives the confirmation dialog time to appear before its button is tapped.
        device->frames();
        device->tapText(button);
        return awaitAnswer(before);
    };

    EXPECT_EQ(tweet("Cancel"), "error: User refused Tweet.");
    // Cancelling has to stop the post before anything is sent.
    EXPECT_TRUE(microblog.at("/1.1/statuses/update.json").empty());
    EXPECT_EQ(tweet("Tweet!"), "ok");
    ASSERT_EQ(microblog.at("/1.1/statuses/update.json").size(), 1U);
    // A space is sent as %20 rather than as a plus, and the ampersand as %26, since a bare one
    // would end the status field.
    EXPECT_EQ(microblog.at("/1.1/statuses/update.json").front().body, "status=Moon%20%26%20stars");

    // Code 187 is a refusal the client knows: it gives its own wording, marks the outcome as
    // expected and shows a dialog, which the two taps below find and close.
    microblog.replyToPosts(R"({"errors": [{"code": 187, "message": "Status is a duplicate."}]})");
    EXPECT_EQ(tweet("Tweet!"), "error: You've already recently shared this message.");
    EXPECT_TRUE(outcomes.back().expected);
    device->tapText("Failed to post message: You've already recently shared this message.");
    device->tapText("Ok");

    // An unknown code gives an empty message and an unexpected outcome; the details go to the
    // error tracker.
    microblog.replyToPosts(R"({"errors": [{"code": 999, "message": "Odd"}]})");
    EXPECT_EQ(tweet("Tweet!"), "error: ");
    EXPECT_FALSE(outcomes.back().expected);
    EXPECT_THAT(device->tracker.errors, testing::Contains("Twitter-Error: 999 -- Odd"));
    EXPECT_EQ(microblog.refused, 0);
}

TEST_F(Twitterv1Test, WithoutKeysTheServiceSaysSoAndTheClientRefusesToStart) {
    std::string message;
    // The service is loaded by its own path and logged in with an empty first argument. The
    // message is read straight afterwards, so the error has to arrive before login returns.
    load<Twitterv1>(Twitterv1::kModulePath)->login({}, {.onError = [&message](const std::string& text) {
                                                       message = text;
                                                   }});
    EXPECT_EQ(message, "Missing API keys");
    EXPECT_FALSE(device->engine().dialogs().isActivityIndicatorShown());

    restart(std::nullopt);
    EXPECT_THROW(client->login({}), Error);
}

} // namespace
} // namespace mw::zm
