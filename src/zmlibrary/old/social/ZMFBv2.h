/// The graph operations of the second social-network client, known to the loader as "zmlibrary.old.ZMFB-v2":
/// posts and dialogs, user information, friends, scores, app requests, and profile pictures with a cache of
/// their addresses and one of their files.
#pragma once

#include "zmlibrary/core/ZMPausableTimer.h"
#include "zmlibrary/old/social/FBv2Engine.h"
#include "zmlibrary/services/social/ProfilePictures.h"

namespace mw::zm {

class ZMFBv2 : public FBv2Engine {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.old.ZMFB-v2";

    using TextCallback = std::function<void(const std::optional<std::string>&)>;
    using PictureCallback = ProfilePictures::Callback;

    struct DialogParams {
        SocialParams requestParams;
        Callback callback;
    };
    struct ListParams {
        std::string userId = "me";
        std::vector<std::string> fields;
        /// The fields that a listed entry must have.
        std::shared_ptr<const Json> filters;
        JsonCallback callback;
    };
    /// By `type` where that is given, else by size.
    struct PictureRequest {
        std::string type;
        /// In content units.
        std::optional<double> width;
        std::optional<double> height;
    };
    struct PictureParams {
        std::string userId = "me";
        PictureRequest requestParams;
        bool invalidateCache = false;
        PictureCallback callback;
    };
    struct UserPicture {
        std::shared_ptr<const Json> user;
        std::optional<StoredFile> picture;
    };

    ZMFBv2(const LibraryServices& services, ZMFBConfig config);
    ~ZMFBv2() override;

    void postToWall(DialogParams params);
    void postPhotoToWall(DialogParams params);
    void showDialog(DialogParams params);
    void showMessageDialog(DialogParams params);
    /// The event's `decoded` is the network's reply.
    void postPhotoToUserAlbum(SocialParams requestParams, StoredFile photo, Callback callback);
    /// Gets the reply's text, or nothing on an error.
    void showRequestDialog(SocialParams requestParams, TextCallback callback);
    void getPlatformInfo();

    void getUserInfo(const std::string& userId, JsonCallback callback);
    /// The entries of all pages. A record with "isError" when the login or its permissions were refused.
    void getUserFriends(ListParams params);
    /// Only those who have the app.
    void getUserFriendsWithApp(ListParams params);

    void setScore(const std::string& userId, double score, Callback callback);
    /// The reply's list of scores, or null.
    void getScore(const std::string& userId, JsonCallback callback);
    void deleteScore(const std::string& userId, Callback callback);

    void getPicture(PictureParams params);
    /// One user after another, in the list's order; those whose picture could not be had get nothing.
    void getUserListPictures(std::vector<Json> userList, PictureRequest requestParams,
                             std::function<void(const std::vector<UserPicture>&)> callback);

    /// The reply's list of the user's app requests, or null.
    void getReceivedRequests(const std::string& userId, std::vector<std::string> fields,
                             JsonCallback callback);
    /// `request` is one of those, with its "id". Gets the reply's text, false when refused or failed, and
    /// null at once without an id.
    void deleteRequest(const Json& request, JsonCallback callback);

private:
    struct PictureList;

    void dialog(std::string action, FBv2Operation operation, std::string_view hit, DialogParams params);
    /// Runs `then` once the operation's permissions and a token are there; false when they can't be had.
    void tokenGate(FBv2Operation operation, std::function<void(bool)> then);
    void gatedRequest(FBv2Operation operation, GraphCall call, Handler handler,
                      std::shared_ptr<const Json> filters, Callback callback);
    [[nodiscard]] std::string tokenQuery() const;

    void requestPictureURL(const PictureParams& params, std::function<void(const Json&)> callback);
    void downloadPictureURL(const Json& record, bool invalidateCache, PictureCallback callback);
    void nextUserPicture(std::shared_ptr<PictureList> list);

    /// Each user's picture records, by the size or type that was asked for.
    std::unique_ptr<Json> pictureAddresses_;
    ProfilePictures pictures_;
    PausableTimerHandle nextUser_;
};

} // namespace mw::zm
