/*
 * Builds the concrete graph calls and dialogs on top of SocialClient's queue. Small helpers fill
 * in a SocialRequest and wrap the caller's callback, so that it gets JSON, text or an event as
 * suits the call. The request then goes to makeRequest, or to requestIfPermitted where it must not
 * run without its permissions. Permission answers are remembered by user, the score-sync choice
 * lives in the settings, and lists of pictures are fetched one by one, with a timer between them.
 */
#include "zmlibrary/services/social/ZMFB.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/system/Encoding.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

namespace mw::zm {
namespace {

using Method = GraphCall::Method;
using Processor = SocialRequest::Processor;

constexpr std::string_view kDataKey = "kZMFBData";
constexpr std::string_view kScoreSyncField = "enabledScoreSync";

Permissions friendsPermissions() {
    return {"public_profile", "user_friends"};
}

Permissions publishPermissions() {
    return {"public_profile", "publish_actions"};
}

// Only the id is escaped; the edge is appended as it stands, so that its slash survives: "me" and
// "/scores" give "me/scores".
std::string pathOf(const std::string& id, std::string_view edge = {}) {
    return encoding::urlEscape(id) + std::string(edge);
}

// Callers may leave out a callback, so an empty one is passed over here and need not be tested
// elsewhere.
template <class Callback, class Value>
void tell(const Callback& callback, const Value& value) {
    if (callback)
        callback(value);
}

// The caller gets the "data" of the joined pages, or a null JSON on an error, which is how it
// tells a failure from an empty list.
SocialRequest listing(std::string path, ZMFB::JsonCallback callback) {
    return {.callback =
                [callback = std::move(callback)](const SocialEvent& event) {
                    tell(callback, event.isError ? Json() : member(*event.decoded, "data"));
                },
            .call = {std::move(path), Method::Get},
            .processor = Processor::Listing};
}

// A dialog has no path: its parameters travel in the call, from where startExchange takes them.
SocialRequest dialog(std::string action, SocialParams params, Permissions permissions,
                     ZMFB::EventCallback callback) {
    return {.type = SocialRequest::Type::Dialog,
            .permissions = std::move(permissions),
            .callback = std::move(callback),
            .call = {.params = std::move(params)},
            .action = std::move(action)};
}

SocialRequest asPost(SocialRequest request, std::string analytics, bool blockInterface) {
    request.processor = Processor::Post;
    request.analytics = std::move(analytics);
    request.blockInterface = blockInterface;
    return request;
}

// Hands on the reply as raw text, and nothing on an error.
ZMFB::EventCallback passingReply(ZMFB::TextCallback callback) {
    return [callback = std::move(callback)](const SocialEvent& event) {
        tell(callback, event.isError ? std::nullopt : std::optional(event.response));
    };
}

// Looks for a fault in a reply that the plug-in reported as a success. In "error_code=4201&x=1"
// the digits up to the "&" give the code 4201, a cancel. If no digits follow the field, or there
// is no such field, the word "success" decides: with it there is no fault, without it an unknown
// error with an empty code.
std::optional<SocialEvent::Fault> inviteFault(const std::string& response) {
    constexpr std::string_view kField = "error_code=";
    if (const std::size_t field = response.find(kField); field != response.npos) {
        const std::string rest = response.substr(field + kField.size());
        if (const std::string code = rest.substr(0, rest.find_first_not_of("0123456789")); !code.empty())
            return {{code, code == "4201" ? "User cancelled the Dialog flow" : "See error code"}};
    }
    if (!text::contains(response, "success"))
        return {{.message = "Unknown error"}};
    return std::nullopt;
}

// No store at all, like a store not named here, gives "Default".
std::string storeSuffix(std::optional<Store> store) {
    return store == Store::Amazon ? "Amazon" : store == Store::Microsoft ? "Microsoft" : "Default";
}

} // namespace

// The state of one list while its pictures are fetched, shared by the callbacks and timers that
// carry it on. The size of fetched is also the index of the next user.
struct ZMFB::PictureList {
    std::vector<std::string> userIds;
    PictureParams params;
    std::function<void(const std::vector<UserPicture>&)> callback;
    std::vector<UserPicture> fetched;
};

// The base gets a copy of config, so its address can still be read for the pictures. The settings
// entry is made an object here because storeScoreSync writes a field into it; an existing object
// is left alone, and with it an earlier choice.
ZMFB::ZMFB(const LibraryServices& services, ZMFBConfig config)
    : SocialClient(services, config), library_(services), pictures_(services, config.graphAddress + "/v2.5/"),
      timers_(services.timers) {
    if (!services.settings.read(kDataKey).is_object())
        services.settings.write(kDataKey, Json::object(), Save::Later);
}

// Stricter than makeRequest, which runs a request after one login for its permissions even if they
// were refused. Here the token is checked again after the login, and if something is still lacking
// the callback gets a bare error and the request never enters the queue.
void ZMFB::requestIfPermitted(SocialRequest request) {
    if (hasPermissions(request.permissions))
        return makeRequest(std::move(request));
    login({.permissions = request.permissions, .callback = [this, request](const SocialEvent&) {
               if (hasPermissions(request.permissions))
                   makeRequest(request);
               else
                   tell(request.callback, SocialEvent{.isError = true});
           }});
}

void ZMFB::getPermissions(const PermissionsQuery& query, EventCallback callback) {
    if (query.invalidateCache)
        permissionAnswers_.erase(query.userId);
    // A known answer is given at once, before this method returns. It is passed as a copy, so the
    // event stays valid even if the callback asks again with invalidateCache and the entry is
    // erased.
    if (const auto known = permissionAnswers_.find(query.userId); known != permissionAnswers_.end())
        return tell(callback, SocialEvent(known->second));

    SocialRequest request = listing(pathOf(query.userId, "/permissions"), {});
    request.queuePush = query.queuePush;
    // Replaces the callback that listing has set, as the whole event is wanted here and not just
    // its "data". Failures are not remembered, so the next call asks again.
    request.callback = [this, userId = query.userId,
                        callback = std::move(callback)](const SocialEvent& event) {
        if (!event.isError)
            permissionAnswers_[userId] = event;
        tell(callback, event);
    };
    makeRequest(std::move(request));
}

// Gives a null JSON both for an error and for a reply that could not be decoded.
void ZMFB::getUserInfo(const std::string& userId, JsonCallback callback) {
    makeRequest({.permissions = basicPermissions(),
                 .callback =
                     [callback = std::move(callback)](const SocialEvent& event) {
                         tell(callback, event.decoded ? *event.decoded : Json());
                     },
                 .call = {pathOf(userId), Method::Get, {{"fields", "name,first_name,last_name"}}},
                 .processor = Processor::Decode});
}

void ZMFB::getUserFriends(const ListQuery& query, JsonCallback callback) {
    listFriends("/friends", query, std::move(callback));
}

void ZMFB::getUserFriendsWithoutApp(const ListQuery& query, JsonCallback callback) {
    listFriends("/invitable_friends", query, std::move(callback));
}

// Both kinds of friends come through here and differ only in the edge. Fields are joined by
// commas, "id" and "name" into "id,name"; with none given the parameter is left out.
void ZMFB::listFriends(std::string_view edge, const ListQuery& query, JsonCallback callback) {
    SocialRequest request = listing(pathOf(query.userId, edge), std::move(callback));
    request.permissions = friendsPermissions();
    request.filters = query.filters;
    if (!query.fields.empty())
        request.call.params["fields"] = text::join(query.fields, ",");
    requestIfPermitted(std::move(request));
}

// There is no callback, so the answer shows only in the requestFinished notification.
void ZMFB::getPlatformInfo() {
    makeRequest({.call = {"platform"}});
}

void ZMFB::getScore(const std::string& userId, JsonCallback callback) {
    makeRequest(listing(pathOf(userId, "/scores"), std::move(callback)));
}

// With score sync off nothing is sent and the callback is not called.
void ZMFB::setScore(const std::string& userId, double score, EventCallback callback) {
    if (getEnableScoreSync())
        requestIfPermitted(
            {.permissions = publishPermissions(),
             .callback = std::move(callback),
             .call = {pathOf(userId, "/scores"), Method::Post, {{"score", text::fromNumber(score)}}}});
}

// GraphCall has no delete method, so the deletion is a post with "method" set to "delete". It does
// not depend on the score-sync choice.
void ZMFB::deleteScore(const std::string& userId, EventCallback callback) {
    requestIfPermitted({.permissions = publishPermissions(),
                        .callback = std::move(callback),
                        .call = {pathOf(userId, "/scores"), Method::Post, {{"method", "delete"}}}});
}

void ZMFB::setEnableScoreSync(bool enabled, std::function<void(bool)> callback) {
    // Switching on needs the right to publish. What is stored after the login is whether that
    // right is there, so a refusal stores false, and the callback hears the outcome and not the
    // wish.
    if (enabled && !hasPermissions(publishPermissions())) {
        login({.permissions = publishPermissions(), .callback = [this, callback](const SocialEvent&) {
                   storeScoreSync(hasPermissions(publishPermissions()));
                   tell(callback, getEnableScoreSync());
               }});
        return;
    }
    storeScoreSync(enabled);
    // The timer makes the callback come after this method has returned, as a caller would expect
    // from the path with a login.
    timers_.startTimer(0ms, [callback, enabled] { tell(callback, enabled); });
}

// Changes the one field in place, so whatever else the entry holds is kept.
void ZMFB::storeScoreSync(bool enabled) {
    library_.settings.get()[kDataKey][kScoreSyncField] = enabled;
}

// Until a choice has been stored, sync counts as on exactly when the token holds
// "publish_actions". A stored false wins over a granted permission.
bool ZMFB::getEnableScoreSync() const {
    return boolAt(library_.settings.read(kDataKey), kScoreSyncField)
        .value_or(hasPermissions({"publish_actions"}));
}

void ZMFB::getReceivedRequests(const ListQuery& query, JsonCallback callback) {
    std::vector<std::string> fields;
    // The fields go into the path here and not into the parameters, so each is escaped by itself
    // and the commas between them stay bare: "me/apprequests?fields=id,message".
    for (const std::string& field : query.fields)
        fields.push_back(encoding::urlEscape(field));
    makeRequest(listing(pathOf(query.userId, "/apprequests") +
                            (fields.empty() ? "" : "?fields=" + text::join(fields, ",")),
                        std::move(callback)));
}

void ZMFB::deleteRequest(const std::string& requestId, TextCallback callback) {
    // An empty id would make an empty path, and the delete would be posted to no particular
    // request.
    if (requestId.empty())
        return tell(callback, std::nullopt);
    requestIfPermitted({.permissions = basicPermissions(),
                        .callback = passingReply(std::move(callback)),
                        .call = {pathOf(requestId), Method::Post, {{"method", "delete"}}}});
}

void ZMFB::showRequestDialog(SocialParams params, TextCallback callback) {
    // The filters are sent under both names; emplace leaves a "filter" that the caller has set as
    // it is.
    if (const auto filters = params.find("filters"); filters != params.end())
        params.emplace("filter", filters->second);
    makeRequest(dialog("requests", std::move(params), basicPermissions(), passingReply(std::move(callback))));
}

// The app id and the filter override what the caller put under these names. The wrapper takes the
// event by value because it marks faults in it; listeners of requestFinished still get the event
// without these marks.
void ZMFB::showInviteFriendsWithoutAppDialog(SocialParams params, EventCallback callback) {
    params["app_id"] = config().appId;
    params["filters"] = "app_non_users";
    makeRequest(
        dialog("requests", std::move(params), {}, [callback = std::move(callback)](SocialEvent event) {
            if (!event.isError) {
                event.error = inviteFault(event.response);
                event.isError = event.error.has_value();
            }
            tell(callback, event);
        }));
}

void ZMFB::postToWall(WallPost post, EventCallback callback, const PostOptions& options) {
    // Checked before anything is translated or queued, so a throw leaves no request behind.
    if (post.name.empty() || post.caption.empty() || post.description.empty())
        throw Error(
            "ERROR : ZMFB : postToWall - missing at least one of the required fields 'name', 'caption' and "
            "'description'.");
    const ZMI18n& i18n = library_.i18n;
    // emplace keeps a device or store name that the caller has given. The names filled in
    // otherwise are themselves translated first, from keys such as "ZMFB Device Amazon".
    post.captionOptions.values.emplace("device_name", i18n.t(getSupportedDevices()));
    post.descriptionOptions.values.emplace("store_name", i18n.t(getStoreName()));
    // The further parameters go in first, so the three translated texts win over entries of the
    // same name.
    SocialParams params = std::move(post.further);
    params["name"] = i18n.t(post.name);
    params["caption"] = i18n.t(post.caption, post.captionOptions);
    params["description"] = i18n.t(post.description, post.descriptionOptions);
    makeRequest(asPost(dialog("feed", std::move(params), basicPermissions(), std::move(callback)),
                       options.analytics.value_or("ZM-Post to Wall"), options.blockInterface.value_or(true)));
}

// A plain graph upload without a dialog, hence Decode and not Post. It goes through makeRequest,
// so after one login it is sent even if publishing was not granted, and the reply tells.
void ZMFB::postPhotoToUserAlbum(StoredFile photo, SocialParams params, EventCallback callback,
                                const PostOptions& options) {
    makeRequest({.permissions = publishPermissions(),
                 .callback = std::move(callback),
                 .blockInterface = options.blockInterface.value_or(true),
                 .call = {"me/photos", Method::Post, std::move(params), std::move(photo)},
                 .processor = Processor::Decode,
                 .analytics = options.analytics.value_or("ZM-Post Photo to Album")});
}

// The empty analytics name means that a success sends no social hit, and that an error hit carries
// "Unk" in its place.
void ZMFB::showDialog(SocialParams params, EventCallback callback, bool blockInterface) {
    makeRequest(asPost(dialog("feed", std::move(params), publishPermissions(), std::move(callback)), "",
                       blockInterface));
}

// Unlike a wall post, a message leaves the interface free unless the options say otherwise.
void ZMFB::showMessageDialog(SocialParams params, EventCallback callback, const PostOptions& options) {
    makeRequest(asPost(dialog("send", std::move(params), publishPermissions(), std::move(callback)),
                       options.analytics.value_or("ZM-Send Message"),
                       options.blockInterface.value_or(false)));
}

void ZMFB::getUserListPictures(const std::vector<std::string>& userIds, const PictureParams& params,
                               std::function<void(const std::vector<UserPicture>&)> callback) {
    fetchNextPicture(std::make_shared<PictureList>(PictureList{userIds, params, std::move(callback)}));
}

// Fetches one picture per round until there are as many results as users; an empty list is
// answered at once. With three users, a size of 1 means that the second is next. A picture that
// could not be had is entered without a file, which keeps the results in the users' order and lets
// the rounds come to an end.
void ZMFB::fetchNextPicture(const std::shared_ptr<PictureList>& list) {
    if (list->fetched.size() == list->userIds.size())
        return tell(list->callback, list->fetched);
    list->params.userId = list->userIds[list->fetched.size()];
    getPicture(list->params, [this, list](const std::optional<StoredFile>& picture) {
        list->fetched.push_back({list->params.userId, picture});
        // Cached pictures are answered at once, so a direct call would nest one level deeper for
        // each of them; the timer lets the stack unwind first.
        timers_.startTimer(0ms, [this, list] { fetchNextPicture(list); });
    });
}

void ZMFB::openZumiFBPage() {
    library_.analytics.sendEventHit("ZM-Social", "Facebook Like");
    const ZMDevices& platform = library_.platform;
    const bool hasApp = platform.android || platform.ios;
    // The network's own app is tried first, with a different scheme on each platform. If it cannot
    // be opened, control falls through to the web page, which the second phone platform gets
    // straight away; elsewhere nothing opens.
    if (hasApp && library_.popups.openURL((platform.android ? "fb://page/" : "fb://profile/") +
                                          pathOf(config().pageId)))
        return;
    if (hasApp || platform.winphone)
        library_.popups.openURL(config().pageUrl);
}

// The result is a translation key and not a text to show: "ZMFB Store Default" has to go through
// i18n first, as postToWall does.
std::string ZMFB::getStoreName() const {
    return "ZMFB Store " + storeSuffix(library_.store.getCurrentStore());
}

std::string ZMFB::getSupportedDevices() const {
    return "ZMFB Device " + storeSuffix(library_.store.getCurrentStore());
}

} // namespace mw::zm
