/*
 * Builds request records for the inherited makeRequest and reshapes the answering events into the
 * JSON, text or flag the caller expects. Operations whose path carries the access token go through
 * tokenGate first, which logs in when a permission or the token is lacking, so they build their
 * path only after it. A picture takes two steps: an address record, remembered per user in
 * pictureAddresses_, then the file through pictures_. A list of users repeats those steps one user
 * at a time, with a timer between them. Some callbacks run before the call returns, for instance
 * on a missing request id.
 */
#include "zmlibrary/old/social/ZMFBv2.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/render/Viewport.h"
#include "engine/system/Encoding.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/services/LibraryServices.h"

#include <fmt/core.h>

namespace mw::zm {
namespace {

using Operation = FBv2Operation;
using Method = GraphCall::Method;

constexpr std::string_view kNetwork = "Facebook";

// Brings its own "?", so it must come first in a query: "name" and "installed" give
// "?fields=name,installed". No fields give an empty string, and the caller must then supply the
// "?" itself. Names are escaped before joining, which keeps the separating commas plain.
std::string fieldQuery(const std::vector<std::string>& fields) {
    std::vector<std::string> names;
    names.reserve(fields.size());
    for (const std::string& field : fields)
        names.push_back(encoding::urlEscape(field));
    return names.empty() ? "" : "?fields=" + text::join(names, ",");
}

// Large values come out with an exponent, such as "1e+20", so the text needs escaping before it
// goes into a query.
std::string number(double value) {
    return fmt::format("{}", value);
}

// The result points into the event, so it must be used or copied while the event lives. An error
// or an undecoded reply gives the shared null, which is static because a reference to a local
// would dangle.
const Json& dataOf(const SocialEvent& event) {
    static const Json kNothing;
    return event.decoded && !event.isError ? member(*event.decoded, "data") : kNothing;
}

} // namespace

// The state of one walk through a user list. The size of `result` doubles as the index of the next
// user, so each user must add exactly one entry, even without a picture.
struct ZMFBv2::PictureList {
    std::vector<Json> users;
    PictureRequest requestParams;
    std::function<void(const std::vector<UserPicture>&)> callback;
    std::vector<UserPicture> result{};
};

// `config` is handed to the base without a move because its graphAddress is still read for
// pictures_ afterwards.
ZMFBv2::ZMFBv2(const LibraryServices& services, ZMFBConfig config)
    : FBv2Engine(services, config), pictureAddresses_(std::make_unique<Json>(Json::object())),
      pictures_(services, config.graphAddress + '/') {}

// Defined here because destroying the std::unique_ptr needs the complete Json type, which this
// file includes.
ZMFBv2::~ZMFBv2() = default;

// The hit is sent before the request, so it counts attempts, whatever the dialog's outcome.
void ZMFBv2::dialog(std::string action, Operation operation, std::string_view hit, DialogParams params) {
    services().analytics.sendSocialHit(kNetwork, hit);
    makeRequest({.type = Type::Dialog,
                 .permissions = permissionsFor(operation),
                 .call = {.params = std::move(params.requestParams)},
                 .action = std::move(action),
                 .processResponse = Handler::PostDialog,
                 .callback = std::move(params.callback)});
}

void ZMFBv2::postToWall(DialogParams params) {
    dialog("feed", Operation::PostToWall, "Post to Wall", std::move(params));
}

// Counted as "Post to Wall" too, since it takes the very same path; the photo can only come from
// requestParams.
void ZMFBv2::postPhotoToWall(DialogParams params) {
    postToWall(std::move(params));
}

// Opens the same "feed" action as postToWall; only the operation behind the permissions and the
// hit differ.
void ZMFBv2::showDialog(DialogParams params) {
    dialog("feed", Operation::ShowDialog, "Show Dialog", std::move(params));
}

void ZMFBv2::showMessageDialog(DialogParams params) {
    dialog("send", Operation::ShowMessageDialog, "Send Message", std::move(params));
}

void ZMFBv2::postPhotoToUserAlbum(SocialParams requestParams, StoredFile photo, Callback callback) {
    services().analytics.sendSocialHit(kNetwork, "Post Photo to Album");
    makeRequest({.permissions = permissionsFor(Operation::PostPhotoToUserAlbum),
                 .call = {.path = "me/photos",
                          .httpMethod = Method::Post,
                          .params = std::move(requestParams),
                          .source = std::move(photo)},
                 .processResponse = Handler::Plain,
                 .callback = std::move(callback)});
}

void ZMFBv2::showRequestDialog(SocialParams requestParams, TextCallback callback) {
    services().analytics.sendSocialHit(kNetwork, "App Request");
    makeRequest({.type = Type::Dialog,
                 .call = {.params = std::move(requestParams)},
                 .action = "apprequests",
                 .callback = [callback = std::move(callback)](const SocialEvent& event) {
                     // Only an error gives nothing; a reply with empty text still arrives as a
                     // value.
                     if (callback)
                         callback(event.isError ? std::nullopt : std::optional(event.response));
                 }});
}

void ZMFBv2::getPlatformInfo() {
    makeRequest({.call = {.path = "platform"}, .cleanbuffer = true});
}

// The callback gets null both for an error and for a reply that could not be decoded.
void ZMFBv2::getUserInfo(const std::string& userId, JsonCallback callback) {
    makeRequest({.permissions = permissionsFor(Operation::GetUserInfo),
                 .call = {.path = encoding::urlEscape(userId)},
                 .cleanbuffer = true,
                 .processResponse = Handler::Plain,
                 .callback = [callback = std::move(callback)](const SocialEvent& event) {
                     if (callback)
                         callback(event.decoded && !event.isError ? *event.decoded : Json());
                 }});
}

// Must follow a "?" or "&"; the closing "&" lets further parameters be appended directly. Callers
// reach it from inside tokenGate, after the token was found, so the empty fallback is not their
// normal case.
std::string ZMFBv2::tokenQuery() const {
    return "access_token=" + encoding::urlEscape(userAccessToken().value_or("")) + '&';
}

// When all is ready, `then` runs within this call; otherwise it waits for the login's answer.
void ZMFBv2::tokenGate(Operation operation, std::function<void(bool)> then) {
    const auto ready = [this, operation] { return hasPermissionsForRequest(operation) && userAccessToken(); };
    if (ready())
        return then(true);
    login({.permissions = permissionsFor(operation),
           .callback = [ready, then = std::move(then)](const SocialEvent& event) {
               // A login can succeed without granting what the operation needs, so permissions and
               // token are checked again.
               then(loginSucceeded(event) && ready());
           }});
}

void ZMFBv2::gatedRequest(Operation operation, GraphCall call, Handler handler,
                          std::shared_ptr<const Json> filters, Callback callback) {
    makeRequest({.permissions = permissionsFor(operation),
                 .call = std::move(call),
                 .cleanbuffer = true,
                 .processResponse = handler,
                 .processResponseParams = std::move(filters),
                 .callback = std::move(callback)});
}

// Two failures look different to the caller: a refused gate gives a record with "isError", while a
// request that fails later gives null through dataOf.
void ZMFBv2::getUserFriends(ListParams params) {
    tokenGate(Operation::GetUserFriends, [this, params = std::move(params)](bool ready) {
        if (!ready) {
            if (params.callback)
                params.callback(Json{{"isError", true}});
            return;
        }
        // With fields the path reads "me/friends?fields=name&access_token=", without them
        // "me/friends?access_token=", so the joining character depends on whether fieldQuery
        // already opened the query.
        const std::string fields = fieldQuery(params.fields);
        gatedRequest(Operation::GetUserFriends,
                     {.path = encoding::urlEscape(params.userId) + "/friends" + fields +
                              (fields.empty() ? "?" : "&") + tokenQuery(),
                      .httpMethod = Method::Get},
                     Handler::List, params.filters, [callback = params.callback](const SocialEvent& event) {
                         if (callback)
                             callback(dataOf(event));
                     });
    });
}

void ZMFBv2::getUserFriendsWithApp(ListParams params) {
    // The filter below can only match entries that carry "installed", so it is requested even when
    // the caller left it out. Fields already listed are not added twice.
    for (const char* field : {"name", "installed"})
        if (std::find(params.fields.begin(), params.fields.end(), field) == params.fields.end())
            params.fields.emplace_back(field);
    // Replaces any filters the caller passed.
    params.filters = std::make_shared<const Json>(Json{{"installed", true}});
    getUserFriends(std::move(params));
}

void ZMFBv2::setScore(const std::string& userId, double score, Callback callback) {
    tokenGate(Operation::SetScore, [this, userId, score, callback = std::move(callback)](bool ready) {
        if (!ready)
            return failRequest({.callback = callback});
        // The score travels in the query, not in params. Escaping matters for values like "1e+20",
        // whose plus sign would otherwise be read as a space.
        gatedRequest(Operation::SetScore,
                     {.path = encoding::urlEscape(userId) +
                              "/scores?score=" + encoding::urlEscape(number(score)) + '&' + tokenQuery(),
                      .httpMethod = Method::Post},
                     Handler::None, nullptr, callback);
    });
}

// Asks without permissions or tokenGate, so unlike setScore it starts no login of its own.
void ZMFBv2::getScore(const std::string& userId, JsonCallback callback) {
    makeRequest({.call = {.path = encoding::urlEscape(userId) + "/scores", .httpMethod = Method::Get},
                 .cleanbuffer = true,
                 .processResponse = Handler::List,
                 .callback = [callback = std::move(callback)](const SocialEvent& event) {
                     if (callback)
                         callback(dataOf(event));
                 }});
}

void ZMFBv2::deleteScore(const std::string& userId, Callback callback) {
    tokenGate(Operation::DeleteScore, [this, userId, callback = std::move(callback)](bool ready) {
        if (!ready)
            return failRequest({.callback = callback});
        // The deletion is expressed as method=delete in the query of a POST.
        gatedRequest(Operation::DeleteScore,
                     {.path = encoding::urlEscape(userId) + "/scores?method=delete&" + tokenQuery(),
                      .httpMethod = Method::Post},
                     Handler::None, nullptr, callback);
    });
}

void ZMFBv2::getReceivedRequests(const std::string& userId, std::vector<std::string> fields,
                                 JsonCallback callback) {
    makeRequest({.call = {.path = encoding::urlEscape(userId) + "/apprequests" + fieldQuery(fields),
                          .httpMethod = Method::Get},
                 .cleanbuffer = true,
                 .processResponse = Handler::List,
                 .callback = [callback = std::move(callback)](const SocialEvent& event) {
                     if (callback)
                         callback(dataOf(event));
                 }});
}

void ZMFBv2::deleteRequest(const Json& request, JsonCallback callback) {
    // An empty callback becomes one that does nothing, so the paths below can call it unchecked.
    if (!callback)
        callback = [](const Json&) {};
    const Json& id = member(request, "id");
    if (!id.is_string() && !id.is_number())
        return callback(Json());
    // dump would put quotes around a string, so only numbers go through it: 42 becomes "42".
    const std::string requestId = id.is_string() ? id.get<std::string>() : id.dump();
    tokenGate(Operation::DeleteRequest, [this, requestId, callback = std::move(callback)](bool ready) {
        if (!ready)
            return callback(false);
        gatedRequest(Operation::DeleteRequest,
                     {.path = encoding::urlEscape(requestId) + "?method=delete&" + tokenQuery(),
                      .httpMethod = Method::Post},
                     Handler::None, nullptr, [callback](const SocialEvent& event) {
                         // Success arrives as a JSON string and failure as the boolean false, so
                         // callers can tell them apart by type.
                         callback(event.isError ? Json(false) : Json(event.response));
                     });
    });
}

// Answers from the remembered records where it can, within the call, and otherwise asks the
// network. The callback must not be empty; getPicture sees to that.
void ZMFBv2::requestPictureURL(const PictureParams& params, std::function<void(const Json&)> callback) {
    const PictureRequest& asked = params.requestParams;
    // The key names what was asked for: type "large" gives "pictureURL_large", and 48.5 by 60.5
    // units give "pictureURL_48.5x60.5".
    std::string cacheId = "pictureURL";
    if (!asked.type.empty())
        cacheId += '_' + asked.type;
    else if (asked.width && asked.height)
        cacheId += fmt::format("_{}x{}", number(*asked.width), number(*asked.height));

    // Indexing creates a null entry for a new user, and erasing from null would throw, hence the
    // object check. Only the record under this key is dropped; the user's other sizes stay.
    Json& cache = (*pictureAddresses_)[params.userId];
    if (params.invalidateCache && cache.is_object())
        cache.erase(cacheId);
    // Passes a copy, since `known` refers into the cache and the callback may lead to changes
    // there.
    if (const Json& known = member(cache, cacheId); !known.is_null())
        return callback(Json(known));

    // The network counts in the device's pixels.
    const double pixelsPerUnit = services().engine.viewport().pixelsPerUnit();
    // With redirect=false the network answers with a record holding the address instead of
    // redirecting to the image.
    std::string path = encoding::urlEscape(params.userId) + "/picture?redirect=false";
    if (!asked.type.empty())
        path += "&type=" + encoding::urlEscape(asked.type);
    // 50.5 units at 1.5 pixels each are 75.75, sent as 76. The key above keeps the unscaled units.
    for (const auto& [name, units] : {std::pair("width", asked.width), std::pair("height", asked.height)})
        if (units)
            path += fmt::format("&{}={}", name, std::lround(*units * pixelsPerUnit));
    makeRequest({.call = {.path = path + '&', .httpMethod = Method::Get},
                 .cleanbuffer = true,
                 .processResponse = Handler::List,
                 .callback = [this, userId = params.userId, cacheId, callback](const SocialEvent& event) {
                     const Json& record = dataOf(event);
                     // A failure is not remembered, so the next call asks the network again.
                     if (!record.is_object())
                         return callback(Json());
                     (*pictureAddresses_)[userId][cacheId] = record;
                     callback(record);
                 }});
}

// A null record from a failed address request ends here, with nothing for the caller.
void ZMFBv2::downloadPictureURL(const Json& record, bool invalidateCache, PictureCallback callback) {
    const auto url = textAt(record, "url");
    if (!url)
        return callback(std::nullopt);
    pictures_.download(*url, invalidateCache, std::move(callback));
}

void ZMFBv2::getPicture(PictureParams params) {
    if (!params.callback)
        params.callback = [](const std::optional<StoredFile>&) {};
    // `invalidate` is applied twice, to the remembered address and then to the downloaded file.
    requestPictureURL(params, [this, invalidate = params.invalidateCache, callback = params.callback](
                                  const Json& record) { downloadPictureURL(record, invalidate, callback); });
}

void ZMFBv2::getUserListPictures(std::vector<Json> userList, PictureRequest requestParams,
                                 std::function<void(const std::vector<UserPicture>&)> callback) {
    if (!callback)
        callback = [](const std::vector<UserPicture>&) {};
    // Shared ownership keeps the list alive between the steps, after this call has returned.
    nextUserPicture(std::make_shared<PictureList>(PictureList{.users = std::move(userList),
                                                              .requestParams = std::move(requestParams),
                                                              .callback = std::move(callback)}));
}

// Handles one user, then schedules itself for the next. An empty list is answered at once with an
// empty result.
void ZMFBv2::nextUserPicture(std::shared_ptr<PictureList> list) {
    const std::size_t index = list->result.size();
    if (index == list->users.size())
        return list->callback(list->result);
    const Json& user = list->users[index];
    const Json& id = member(user, "id");
    getPicture({.userId = id.is_string() ? id.get<std::string>() : id.dump(),
                .requestParams = list->requestParams,
                .callback = [this, list](const std::optional<StoredFile>& picture) {
                    // The size is read before the new entry is added, so it still names the
                    // current user: with one result stored, users[1] is paired with this picture.
                    list->result.push_back(
                        {std::make_shared<const Json>(list->users[list->result.size()]), picture});
                    // Going through the timer lets the current callback return first; answers
                    // given within the call would otherwise nest one level deeper per user.
                    nextUser_ = services().timers.schedule(0ms, [this, list] { nextUserPicture(list); });
                }});
}

} // namespace mw::zm
