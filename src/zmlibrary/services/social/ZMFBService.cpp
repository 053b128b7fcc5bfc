/*
 * Keeps a saved copy of the player's user info, inbound requests, pictures and friends list, and
 * refreshes it through the social client. start() listens for logins and logouts, restores the
 * document and then reconnects; a fresh login fetches the user info, and a logout wipes the stored
 * data. The fetch methods give the client a callback wrapped by whileHere, and the answer reaches
 * asyncData_ through store, which drops unusable values. Removals write to asyncData_ directly,
 * because store refuses most empty values.
 */
#include "zmlibrary/services/social/ZMFBService.h"

#include "base/Json.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/services/social/ZMFB.h"

namespace mw::zm {
namespace {

// Null, {} and [] all count as empty, and an object with an isError key is refused whatever that
// key holds.
bool isUsable(const Json& value) {
    return !value.empty() && !value.contains("isError");
}

// Data that holds JSON as text is parsed, so that two spellings of one value compare equal, such
// as {"a":1} and { "a": 1 }. Text that doesn't parse stands for itself.
Json decodedData(const Json& request) {
    const Json& data = member(request, "data");
    return data.is_string() ? parseJson(data.get<std::string>()).valueOr(data) : data;
}

bool repeats(const Json& request, const Json& earlier) {
    return member(member(request, "from"), "id") == member(member(earlier, "from"), "id") &&
           decodedData(request) == decodedData(earlier);
}

} // namespace

// The lambda holds a weak pointer, so a pending request doesn't keep the service alive, and an
// answer that arrives after its destruction is dropped before the captured this is touched.
template <class Callback>
auto ZMFBService::whileHere(Callback callback) {
    return [here = std::weak_ptr(existence_), callback = std::move(callback)](const auto& answer) {
        if (!here.expired())
            callback(answer);
    };
}

void ZMFBService::provideSingleton(const LibraryServices& services) {
    services.modules.provide<ZMFBService>(kSingletonPath, [&services] {
        auto service = std::make_shared<ZMFBService>(services, Config());
        service->start();
        return service;
    });
}

// The login state is not among the stored keys; start() announces it by hand.
ZMFBService::ZMFBService(const LibraryServices& services, Config config)
    : services_(services), fb_(services.fb),
      asyncData_(services.tableToDisk, services.notifications,
                 {.filename = std::move(config.filename),
                  .dataNotifications =
                      {{kUserInfo, {}}, {kInboundRequests, {}}, {kPictures, {}}, {kFriendsList, {}}},
                  .notificationsPrefix = std::move(config.notificationsPrefix),
                  .staticFields = true}),
      timers_(services.timers) {}

void ZMFBService::start() {
    const auto announce = [this](bool loggedIn) {
        asyncData_.notifyWithPrefix({kLoggedIn}, loggedIn, kLoggedIn);
    };
    const auto onLogin = [this, announce](const FinishedRequest& login) {
        // A login for additional permissions neither refetches the user nor ends the session when
        // it fails.
        if (!login.request.additionalPermissions)
            login.event.isError ? disconnect() : fetchUserInfo(true);
        announce(!login.event.isError);
    };
    // This runs when the logout begins, and the data is cleared before listeners hear that the
    // player is out.
    const auto onLogout = [this, announce] {
        asyncData_.clearLocalDataAndSave();
        announce(false);
    };

    using enum SocialExchange;
    // The listeners must be in place before connect(), or the answer to the login could be missed.
    listeners_.clear();
    listeners_.push_back(services_.notifications.registerListener(ZMFB::requestFinished(Login), onLogin));
    listeners_.push_back(services_.notifications.registerListener(ZMFB::requestBegan(Logout), onLogout));
    asyncData_.restoreLocalData();
    if (fb_.didLogin() && !fb_.config().dontReconnectOnStart)
        connect();
}

void ZMFBService::stop() {
    // A service that is not running holds nothing, and must not save that over its document.
    if (!std::exchange(listeners_, {}).empty())
        asyncData_.hibernateData();
}

void ZMFBService::connect() {
    fb_.login({});
}

void ZMFBService::disconnect() {
    fb_.logout();
}

void ZMFBService::broadcastCurrentState() {
    if (const Json& pictures = asyncData_.getLocalData(kPictures); pictures.is_object()) {
        Json kept = Json::object();
        for (const auto& [userId, picture] : pictures.items())
            if (services_.engine.files().exists(textAt(picture, "filename").value_or(""),
                                                Directory::Temporary))
                kept[userId] = picture;
        // Written directly, because store would refuse an empty object and the entries would stay
        // when the last file is gone.
        asyncData_.writeLocalDataAndSave(kPictures, kept);
    }
    asyncData_.notifyAllCurrentData();
}

// A null from a failed fetch leaves the old value in place. An empty array is accepted for the
// friends list alone, where it is a valid answer.
void ZMFBService::store(const std::string& key, const Json& value) {
    if (isUsable(value) || (key == kFriendsList && value.is_array()))
        asyncData_.writeLocalDataAndSave(key, value);
}

std::optional<std::string> ZMFBService::ownId() const {
    return textAt(asyncData_.getLocalData(kUserInfo), "id");
}

// With disconnectOnFailure, as after a login, a null answer logs the player out, and the logout
// listener then clears the stored data.
void ZMFBService::fetchUserInfo(bool disconnectOnFailure) {
    fb_.getUserInfo("me", whileHere([this, disconnectOnFailure](const Json& user) {
                        store(kUserInfo, user);
                        if (user.is_null() && disconnectOnFailure)
                            disconnect();
                    }));
}

void ZMFBService::fetchInboundRequests(bool filterDuplicatedRequests) {
    fb_.getReceivedRequests(
        {}, whileHere([this, filterDuplicatedRequests](const Json& received) {
            Json kept = Json::array();
            for (const Json& request : filterDuplicatedRequests ? withoutDuplicates(received) : received)
                request.contains("data") ? kept.push_back(request) : deleteRequest(request);
            store(kInboundRequests, kept);
        }));
}

// Keeps the first request of each sender and data pair and deletes the others, latest first: from
// A, B, A, B it keeps the first two, then deletes the second B and after it the second A.
Json ZMFBService::withoutDuplicates(const Json& requests) {
    Json kept = Json::array();
    std::vector<Json> duplicates;
    for (const Json& request : requests) {
        if (std::any_of(kept.begin(), kept.end(),
                        [&](const Json& earlier) { return repeats(request, earlier); }))
            duplicates.insert(duplicates.begin(), request);
        else
            kept.push_back(request);
    }
    // The callback captures the console and a copy of the request instead of this, so it can do
    // without whileHere.
    for (const Json& request : duplicates)
        deleteRequest(request, [&console = services_.engine.console(), request](const auto& reply) {
            if (!reply)
                console.print("Delete request ERROR " + withoutTokens(toJsonText(request)));
        });
    return kept;
}

void ZMFBService::fetchPicture(const PictureQuery& query) {
    const std::optional<std::string> userId = query.userId ? query.userId : ownId();
    // Both checks are needed: a logout clears the stored pictures but not currentSessionPictures_,
    // while pictures restored from an earlier run are stored but missing from that set.
    if (!query.ignoreSessionCache && userId && currentSessionPictures_.contains(*userId) &&
        asyncData_.getLocalData(kPictures).contains(*userId)) {
        // The notification goes out from a timer, not from inside the caller's own call.
        timers_.startTimer(0ms, [this] { asyncData_.sendDataNotification(kPictures); });
        return;
    }
    fb_.getPicture({.userId = userId.value_or("me"), .width = query.width, .height = query.height},
                   whileHere([this, userId, query](const std::optional<StoredFile>& file) {
                       if (!file)
                           return;
                       // The player's id is looked up again, since the user info may have arrived
                       // while the picture was loading.
                       const std::string owner = userId.value_or(ownId().value_or(""));
                       const Json& known = asyncData_.getLocalData(kPictures);
                       Json pictures = known.is_object() ? known : Json::object();
                       pictures[owner] = {{"filename", file->filename},
                                          {"directory", "TemporaryDirectory"},
                                          {"width", query.width},
                                          {"height", query.height}};
                       currentSessionPictures_.insert(owner);
                       store(kPictures, pictures);
                   }));
}

void ZMFBService::fetchUserFriendsList(std::vector<std::string> fields) {
    fb_.getUserFriendsWithApp({.fields = std::move(fields)},
                              whileHere([this](const Json& friends) { store(kFriendsList, friends); }));
}

void ZMFBService::sendRequest(std::map<std::string, std::string> request, ReplyCallback callback) {
    fb_.showRequestDialog(std::move(request), std::move(callback));
}

// The local entry is removed at once, without waiting for the network's reply. Anything but a
// usable object is ignored, and then the callback isn't called either.
void ZMFBService::deleteRequest(const Json& request, ReplyCallback callback, bool doNotDeleteLocal) {
    if (!request.is_object() || !isUsable(request))
        return;
    const std::string id = textAt(request, "id").value_or("");
    fb_.deleteRequest(id, std::move(callback));

    Json stored = asyncData_.getLocalData(kInboundRequests);
    if (doNotDeleteLocal || !stored.is_array())
        return;
    const auto found = std::find_if(stored.begin(), stored.end(),
                                    [&id](const Json& entry) { return textAt(entry, "id") == id; });
    if (found == stored.end())
        return;
    stored.erase(found);
    asyncData_.writeLocalDataAndSave(kInboundRequests, stored);
}

void ZMFBService::deleteAllInboundRequests() {
    const Json stored = asyncData_.getLocalData(kInboundRequests);
    if (stored.empty())
        return;
    // Passing true leaves the local list alone during the loop, so it is written and saved once,
    // below, instead of once per request.
    for (const Json& request : stored)
        deleteRequest(request, {}, true);
    asyncData_.writeLocalDataAndSave(kInboundRequests, Json::array());
}

} // namespace mw::zm
