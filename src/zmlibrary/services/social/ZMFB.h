#pragma once

#include "zmlibrary/core/ZMTimer.h"
#include "zmlibrary/services/social/ProfilePictures.h"
#include "zmlibrary/services/social/SocialClient.h"

namespace mw::zm {

struct LibraryServices;

/// The social network's graph operations. Every callback may be empty.
class ZMFB : public SocialClient {
public:
    using EventCallback = SocialRequest::Callback;
    /// Gets a null value when the operation failed or the player withheld its permissions.
    using JsonCallback = std::function<void(const Json&)>;
    using TextCallback = std::function<void(const std::optional<std::string>&)>;

    struct PermissionsQuery {
        std::string userId = "me";
        bool invalidateCache = false;
        bool queuePush = false;
    };

    struct ListQuery {
        std::string userId = "me";
        std::vector<std::string> fields;
        /// Only for friends: the fields that an entry must have.
        std::shared_ptr<const Json> filters;
    };

    struct PostOptions {
        /// Each has its default in the operation.
        std::optional<std::string> analytics;
        std::optional<bool> blockInterface;
    };

    /// The three texts are required; they are localisation keys or finished texts.
    struct WallPost {
        std::string name;
        std::string caption;
        std::string description;
        /// "device_name" and "store_name" are filled in unless they are given.
        TranslateOptions captionOptions;
        TranslateOptions descriptionOptions;
        /// Such as "link" and "picture".
        SocialParams further;
    };

    struct UserPicture {
        std::string userId;
        std::optional<StoredFile> picture;
    };

    ZMFB(const LibraryServices& services, ZMFBConfig config);

    /// A successful answer is kept for the run.
    void getPermissions(const PermissionsQuery& query, EventCallback callback);
    void getUserInfo(const std::string& userId, JsonCallback callback);
    void getUserFriends(const ListQuery& query, JsonCallback callback);
    void getUserFriendsWithApp(const ListQuery& query, JsonCallback callback) {
        getUserFriends(query, std::move(callback));
    }
    void getUserFriendsWithoutApp(const ListQuery& query, JsonCallback callback);
    void getPlatformInfo();

    void getScore(const std::string& userId, JsonCallback callback);
    /// Does nothing, and never calls back, while score sync is off.
    void setScore(const std::string& userId, double score, EventCallback callback);
    void deleteScore(const std::string& userId, EventCallback callback);
    /// Switching it on may ask the player for the permission; the callback hears what came of it.
    void setEnableScoreSync(bool enabled, std::function<void(bool)> callback);
    /// Until it is set, whether the token may publish.
    [[nodiscard]] bool getEnableScoreSync() const;

    void getReceivedRequests(const ListQuery& query, JsonCallback callback);
    /// These two callbacks get the reply, or nothing.
    void deleteRequest(const std::string& requestId, TextCallback callback);
    void showRequestDialog(SocialParams params, TextCallback callback);
    void showInviteFriendsWithoutAppDialog(SocialParams params, EventCallback callback);

    /// These three block the interface unless they are told not to; the two dialogs only when told to.
    void postToWall(WallPost post, EventCallback callback, const PostOptions& options);
    void postPhotoToWall(WallPost post, EventCallback callback, const PostOptions& options) {
        postToWall(std::move(post), std::move(callback), options);
    }
    void postPhotoToUserAlbum(StoredFile photo, SocialParams params, EventCallback callback,
                              const PostOptions& options);
    void showDialog(SocialParams params, EventCallback callback, bool blockInterface = false);
    void showMessageDialog(SocialParams params, EventCallback callback, const PostOptions& options);

    void getPicture(const PictureParams& params, ProfilePictures::Callback callback) {
        pictures_.get(params, std::move(callback));
    }
    /// One user after another, each with `params`.
    void getUserListPictures(const std::vector<std::string>& userIds, const PictureParams& params,
                             std::function<void(const std::vector<UserPicture>&)> callback);

    /// The maker's page, in the network's app or else on the web.
    void openZumiFBPage();

    /// Localisation keys, by the store that the build serves.
    [[nodiscard]] std::string getStoreName() const;
    [[nodiscard]] std::string getSupportedDevices() const;

private:
    struct PictureList;

    /// Logs in for the request's permissions first, and fails it when the player withholds them.
    void requestIfPermitted(SocialRequest request);
    void listFriends(std::string_view edge, const ListQuery& query, JsonCallback callback);
    void storeScoreSync(bool enabled);
    void fetchNextPicture(const std::shared_ptr<PictureList>& list);

    const LibraryServices& library_;
    ProfilePictures pictures_;
    std::map<std::string, SocialEvent> permissionAnswers_;
    ZMTimer timers_;
};

} // namespace mw::zm
