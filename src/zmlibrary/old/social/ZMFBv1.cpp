/*
 * Works the first social-network client as one queue of requests to the plug-in, with a login put
 * in front when nobody is logged in. The public calls fill in a Request; makeRequest() starts it
 * or lets it wait, and start() hands it to the plug-in. Answers come back through fbListener(),
 * which sorts them into session changes, errors and replies. A result passes through the shared
 * `buffer_` to the request's callback, after which finishCurrentRequest() starts the next one.
 * Scores and achievements go past the queue, straight over HTTP with the app's token.
 */
#include "zmlibrary/old/social/ZMFBv1.h"

#include "base/Json.h"
#include "engine/native/Dialogs.h"
#include "engine/net/Http.h"
#include "engine/system/Encoding.h"
#include "zmlibrary/core/debug/DebugText.h"
#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

#include <fmt/core.h>

namespace mw::zm {
namespace {

using Phase = SocialEvent::Phase;

constexpr std::string_view kDidLoginKey = "kZMFBDidLogin";
/// The error of a second achievement of the same kind, which counts as done.
constexpr int kAlreadyCompleted = 3501;

/// What the console may show of a table: never a token.
const PrintTableOptions kWithoutTokens{.skipKeys = {"access_token", "token"}};

Json errorRecord(const SocialEvent& event) {
    return {{"isError", true}, {"response", withoutTokens(event.response)}};
}

std::string toText(GraphCall::Method method) {
    return method == GraphCall::Method::Post ? "POST" : method == GraphCall::Method::Get ? "GET" : "";
}

} // namespace

ZMFBv1::ZMFBv1(const LibraryServices& services, ZMFBConfig config)
    : services_(services), config_(std::move(config)), plugin_(SocialNetworkPlugin::find(services)),
      queue_(services), listing_(config_.graphAddress), buffer_(std::make_unique<Json>(Json::array())) {
    if (plugin_)
        plugin_->setFBConnectListener([this](SocialEvent event) { fbListener(std::move(event)); });
}

// The listener holds `this`, so it is taken back before the object goes.
ZMFBv1::~ZMFBv1() {
    if (plugin_)
        plugin_->setFBConnectListener({});
}

bool ZMFBv1::didLogin() const {
    return services_.settings.read(kDidLoginKey, false);
}

// The id is escaped and `below` is not, as it brings its own "/" and "?": "me" with "/feed" gives
// "me/feed".
std::string ZMFBv1::userPath(const std::string& userId, std::string_view below) const {
    return encoding::urlEscape(userId) + std::string(below);
}

void ZMFBv1::login(Callback callback, Permissions permissions) {
    makeRequest({.type = Type::Login, .permission = std::move(permissions), .callback = std::move(callback)});
}

void ZMFBv1::logout(Callback callback) {
    makeRequest({.type = Type::Logout, .callback = std::move(callback)});
}

void ZMFBv1::postToWall(SocialParams info, Callback callback, const std::string& userId) {
    // For a plug-in error onError() has already shown an alert, so this default callback stays
    // silent then, as it does for a reply with an "error" field.
    if (!callback)
        callback = [this](const Json& reply) {
            if (reply.is_null() || reply.contains("error") || boolAt(reply, "isError").value_or(false))
                return;
            services_.engine.dialogs().showAlert(
                {.title = "Share on Facebook", .message = "Message posted!", .buttons = {"Ok"}});
        };
    graphRequest({.call = {.path = userPath(userId, "/feed"),
                           .httpMethod = GraphCall::Method::Post,
                           .params = std::move(info)},
                  .processResponse = Handler::Plain,
                  .callback = std::move(callback)});
}

void ZMFBv1::postPhotoToWall(SocialParams info, Callback callback, const std::string& userId) {
    postToWall(std::move(info), std::move(callback), userId);
}

void ZMFBv1::postPhotoToUserAlbum(const std::string& description, Directory baseDir,
                                  const std::string& fileName, Callback callback) {
    SocialParams params;
    if (!description.empty())
        params["message"] = description;
    graphRequest({.call = {.path = "me/photos",
                           .httpMethod = GraphCall::Method::Post,
                           .params = std::move(params),
                           .source = StoredFile{fileName, baseDir}},
                  .processResponse = Handler::Plain,
                  .callback = std::move(callback)});
}

void ZMFBv1::showDialog() {
    makeRequest({.type = Type::Dialog, .action = "stream.publish"});
}

void ZMFBv1::getPlatformInfo() {
    graphRequest({.call = {.path = "platform"}, .cleanbuffer = true});
}

void ZMFBv1::getUserInfo(Callback callback, const std::string& userId) {
    if (!callback)
        throw Error("ZMFB-v1: getUserInfo needs a callback");
    graphRequest({.call = {.path = userPath(userId)},
                  .cleanbuffer = true,
                  .processResponse = Handler::Plain,
                  .callback = [this, callback = std::move(callback)](const Json& reply) {
                      // The id is kept before the caller's callback runs, because withUserId()
                      // reads `userId_` in that callback. A numeric id is turned into text: 42
                      // gives "42".
                      if (const Json& id = member(reply, "id"); id.is_string() || id.is_number())
                          userId_ = id.is_string() ? id.get<std::string>() : id.dump();
                      callback(reply);
                  }});
}

void ZMFBv1::getUserFriends(Callback callback, const std::string& userId) {
    graphRequest({.call = {.path = userPath(userId, "/friends")},
                  .cleanbuffer = true,
                  .processResponse = Handler::List,
                  .callback = std::move(callback)});
}

void ZMFBv1::getUserFriendsWithApp(Callback callback, const std::string& userId) {
    graphRequest({.call = {.path = userPath(userId, "/friends?fields=name,installed")},
                  .cleanbuffer = true,
                  .processResponse = Handler::List,
                  .processResponseParams = std::make_shared<const Json>(Json{{"installed", true}}),
                  .callback = std::move(callback)});
}

void ZMFBv1::likeObject(const std::string& objectId, Callback callback) {
    graphRequest({.call = {.path = userPath(objectId, "/likes"), .httpMethod = GraphCall::Method::Post},
                  .cleanbuffer = true,
                  .callback = std::move(callback)});
}

void ZMFBv1::setScore(double score, std::function<void()> callback) {
    withUserId([this, score, callback = std::move(callback)] {
        postDirectly(fmt::format("/scores?score={}", encoding::urlEscape(fmt::format("{}", score))),
                     [callback](const HttpReply&) {
                         if (callback)
                             callback();
                     });
    });
}

void ZMFBv1::completeAchievement(const std::string& achievementURL,
                                 std::function<void(bool didComplete)> callback) {
    withUserId([this, achievementURL, callback = std::move(callback)] {
        postDirectly("/achievements?achievement=" + encoding::urlEscape(achievementURL),
                     [callback](const HttpReply& reply) {
                         // Without a reply nothing says that it was done.
                         const Json decoded = parseJson(reply.body).valueOr({});
                         const Json& error = member(decoded, "error");
                         // Without an "error" reply.ok() decides. With one, just code 3501 counts
                         // as done, so an achievement completed earlier reports true, while code
                         // 100 would report false.
                         const bool didComplete =
                             error.is_null() ? reply.ok() : intAt(error, "code") == kAlreadyCompleted;
                         if (callback)
                             callback(didComplete);
                     });
    });
}

// Runs `then` at once when the id is known, otherwise after getUserInfo(), which goes through the
// queue and may log in first. If that brings no id, `then` is dropped without a call.
void ZMFBv1::withUserId(std::function<void()> then) {
    const auto known = [this, then] {
        if (!userId_.empty())
            then();
    };
    if (userId_.empty())
        getUserInfo([known](const Json&) { known(); });
    else
        known();
}

// `query` has to hold a "?" already, since the token is appended with "&". The reply goes straight
// to `then`, without `buffer_` or the queue.
void ZMFBv1::postDirectly(const std::string& query, std::function<void(const HttpReply&)> then) {
    if (config_.appToken.empty())
        throw Error("ZMFB-v1: scores and achievements need the app's token");
    const std::string url = config_.graphAddress + '/' + encoding::urlEscape(userId_) + query +
                            "&access_token=" + encoding::urlEscape(config_.appToken);
    std::erase_if(calls_, [](const Subscription& call) { return !call.active(); });
    calls_.push_back(
        services_.engine.http().request({.url = url, .method = HttpRequest::Method::Post}, std::move(then)));
}

void ZMFBv1::graphRequest(Request request) {
    request.type = Type::Graph;
    makeRequest(std::move(request));
}

// While a request is in hand, the new one waits. With none in hand, it starts if it is a login or
// somebody is logged in. Otherwise it waits and a login is made: login() comes back here with
// Type::Login, which passes the second test, and once that has succeeded finishCurrentRequest()
// takes the waiting request out and sends it through here again.
void ZMFBv1::makeRequest(Request request) {
    if (queue_.current())
        return queue_.enqueue(std::move(request));
    if (loggedIn_ || request.type == Type::Login)
        return start(std::move(request));
    queue_.enqueue(std::move(request));
    login();
}

void ZMFBv1::start(Request request) {
    if (request.cleanbuffer) {
        *buffer_ = Json::array();
        listing_.clear();
    }
    printRequest(request);
    RequestQueue<Request>::Terms terms;
    if (!plugin_) {
        // Nobody would ever answer.
        terms.timeout = 0ms;
        // The time-out takes the place of the answer and ends the request through onError(), as a
        // plug-in error would.
        terms.onTimeout = [this] { onError({.isError = true, .response = "No social-network plug-in"}); };
    }
    // The queue takes the request before the plug-in hears of it, so that an answer finds a ticket
    // to match. `request` is not moved, as the exchange below still reads it.
    const SocialTicket ticket = queue_.begin(request, std::move(terms));
    if (plugin_)
        startExchange(*plugin_, ticket, request.type, request.permission, request.call, request.action);
}

void ZMFBv1::printRequest(const Request& request) const {
    Console& console = services_.engine.console();
    console.print("MAKING REQUEST OLD");
    Json dump = {{"type", static_cast<int>(request.type)}, {"cleanbuffer", request.cleanbuffer}};
    if (request.type == Type::Login)
        dump["permission"] = request.permission;
    if (request.type == Type::Graph) {
        dump["path"] = withoutTokens(request.call.path);
        dump["httpMethod"] = toText(request.call.httpMethod);
    }
    if (request.type == Type::Dialog)
        dump["action"] = request.action;
    if (!request.call.params.empty())
        dump["params"] = request.call.params;
    printTable(console, dump, kWithoutTokens);
}

void ZMFBv1::fbListener(SocialEvent event) {
    Console& console = services_.engine.console();
    console.print("FB LISTENER");
    printTable(console,
               {{"type", static_cast<int>(event.type)},
                {"phase", static_cast<int>(event.phase)},
                {"isError", event.isError},
                {"response", withoutTokens(event.response)}},
               kWithoutTokens);

    // Session events are heeded also with no request in hand, so a login or logout that nobody
    // here asked for still updates the state. While a request is in hand, one that is not awaited
    // is dropped below.
    const bool awaited = queue_.isAwaited(event);
    if (event.type == SocialEvent::Type::Session && (awaited || !queue_.current()))
        return onSession(event);
    // An answer to a request that has been given up would be taken for the next one's.
    if (!awaited)
        return;
    if (event.isError)
        return onError(event);
    if (event.type == SocialEvent::Type::Request)
        return onReply(event);
    finishCurrentRequest();
}

void ZMFBv1::onSession(const SocialEvent& event) {
    // An error that names a phase, such as a failed login, does not go to onError(): it goes on
    // below and counts as being logged out.
    if (event.isError && event.phase == Phase::None)
        return onError(event);
    loggedIn_ = event.phase == Phase::Login && !event.isError;
    // The waiting requests are discarded, and their callbacks with them. If they stayed,
    // finishCurrentRequest() would take the next one, find nobody logged in and start another
    // login.
    if (!loggedIn_)
        (void)queue_.takeWaiting();
    services_.settings.write(kDidLoginKey, loggedIn_);
    if (queue_.current())
        finishCurrentRequest();
    else if (auto next = queue_.takeNext())
        makeRequest(*std::move(next));
}

void ZMFBv1::onError(const SocialEvent& event) {
    services_.engine.dialogs().showAlert(
        {.title = "FB-Error", .message = withoutTokens(event.response), .buttons = {"OK"}});
    // Nothing more will come for any of them, so each hears of the error once and the queue is free again.
    const Json error = errorRecord(event);
    // All are taken out before any callback runs, so a callback that makes a new request finds the
    // queue free and does not have it swept into this failure.
    std::vector<Request> failed;
    if (queue_.current())
        failed.push_back(queue_.end());
    for (Request& waiting : queue_.takeWaiting())
        failed.push_back(std::move(waiting));
    for (const Request& request : failed)
        if (request.callback)
            request.callback(error);
}

void ZMFBv1::onReply(const SocialEvent& event) {
    const Request& request = *queue_.current();
    if (request.processResponse == Handler::None)
        return finishCurrentRequest();
    const Json decoded = parseJson(event.response).valueOr({});
    if (request.processResponse == Handler::Plain) {
        *buffer_ = decoded;
        return finishCurrentRequest();
    }

    // Each page joins `listing_`, and the buffer is set to the whole list so far. With pages of 25
    // and 10 entries that all pass the filter, it holds 25, then 35, and the callback runs after
    // the second.
    const auto nextPath =
        listing_.addPage(decoded, request.processResponseParams ? *request.processResponseParams : Json());
    *buffer_ = listing_.whole(Json())["data"];
    if (!nextPath)
        return finishCurrentRequest();
    // end() frees the queue first, so makeRequest() can start the next page at once; enqueued, it
    // would come after the requests that wait. With `cleanbuffer` off, start() keeps the earlier
    // pages.
    Request nextPage = queue_.end();
    nextPage.call.path = *nextPath;
    nextPage.cleanbuffer = false;
    makeRequest(std::move(nextPage));
}

void ZMFBv1::finishCurrentRequest() {
    // The request stays in hand while its callback runs, so that whatever the callback asks for waits
    // behind the requests that were waiting already.
    queue_.settle();
    // A request without a handler leaves the buffer alone: likeObject(), whose start cleared it,
    // gets an empty array.
    if (const Request& request = *queue_.current(); request.callback)
        request.callback(*buffer_);
    services_.engine.console().print("FINISH currentRequest");
    printTable(services_.engine.console(), *buffer_, kWithoutTokens);
    (void)queue_.end();
    // Goes through makeRequest() and not start(), so a session lost in the meantime leads to a new
    // login first. The end() above has to come before it, or the request would just be enqueued
    // again.
    if (auto next = queue_.takeNext())
        makeRequest(*std::move(next));
}

} // namespace mw::zm
