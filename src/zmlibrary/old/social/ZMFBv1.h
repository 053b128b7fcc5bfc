/// The first version of the social-network client, known to the loader as "zmlibrary.old.ZMFB-v1".
///
/// Every exchange with the network's plug-in passes through one queue, one at a time; a request made while
/// nobody is logged in waits for a login made for it. Listings are gathered over all their pages. Scores
/// and achievements go straight to the graph over HTTP with the app's token, not through the plug-in.
#pragma once

#include "base/Signal.h"
#include "zmlibrary/services/ServiceConfigs.h"
#include "zmlibrary/services/social/GraphListing.h"
#include "zmlibrary/services/social/RequestQueue.h"

namespace mw {
struct HttpReply;
}

namespace mw::zm {

struct LibraryServices;

class ZMFBv1 {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.old.ZMFB-v1";

    /// Gets the client's response buffer, the decoded reply or the gathered list; null for nothing. After
    /// an error event, a record with "isError" true and the event's "response".
    using Callback = std::function<void(const Json&)>;

    [[nodiscard]] static Permissions defaultPermissions() {
        return {"basic_info", "publish_stream", "user_likes", "friends_likes", "publish_actions"};
    }

    /// Scores and achievements need `appToken`.
    ZMFBv1(const LibraryServices& services, ZMFBConfig config);
    ZMFBv1(const ZMFBv1&) = delete;
    ZMFBv1& operator=(const ZMFBv1&) = delete;
    ~ZMFBv1();

    void login(Callback callback = {}, Permissions permissions = defaultPermissions());
    void logout(Callback callback = {});
    /// Without a callback, a successful post is told with an alert.
    void postToWall(SocialParams info, Callback callback = {}, const std::string& userId = "me");
    void postPhotoToWall(SocialParams info, Callback callback = {}, const std::string& userId = "me");
    /// The description travels as the photo's message.
    void postPhotoToUserAlbum(const std::string& description, Directory baseDir, const std::string& fileName,
                              Callback callback = {});
    void showDialog();
    void getPlatformInfo();
    /// Also learns the user's id, which scores and achievements need.
    void getUserInfo(Callback callback, const std::string& userId = "me");
    void getUserFriends(Callback callback, const std::string& userId = "me");
    /// Only the friends who have the app.
    void getUserFriendsWithApp(Callback callback, const std::string& userId = "me");
    /// Answers an empty list.
    void likeObject(const std::string& objectId, Callback callback = {});
    /// Fetches the user's id first when it is not known; without one, nothing is posted or answered.
    void setScore(double score, std::function<void()> callback = {});
    void completeAchievement(const std::string& achievementURL,
                             std::function<void(bool didComplete)> callback);

    [[nodiscard]] bool isLoggedIn() const { return loggedIn_; }
    /// Whether the last login succeeded, also in an earlier run.
    [[nodiscard]] bool didLogin() const;

private:
    using Type = SocialExchange;
    enum class Handler { None, Plain, List };

    struct Request {
        Type type = Type::Graph;
        Permissions permission{};
        GraphCall call{};
        std::string action{};
        bool cleanbuffer = false;
        Handler processResponse = Handler::None;
        std::shared_ptr<const Json> processResponseParams{};
        Callback callback{};
    };

    void graphRequest(Request request);
    void makeRequest(Request request);
    void start(Request request);
    void printRequest(const Request& request) const;

    void fbListener(SocialEvent event);
    void onSession(const SocialEvent& event);
    void onError(const SocialEvent& event);
    void onReply(const SocialEvent& event);
    void finishCurrentRequest();

    void withUserId(std::function<void()> then);
    void postDirectly(const std::string& query, std::function<void(const HttpReply&)> then);
    [[nodiscard]] std::string userPath(const std::string& userId, std::string_view below = {}) const;

    const LibraryServices& services_;
    ZMFBConfig config_;
    std::shared_ptr<SocialNetworkPlugin> plugin_;
    RequestQueue<Request> queue_;
    GraphListing listing_;
    std::unique_ptr<Json> buffer_;
    bool loggedIn_ = false;
    std::string userId_;
    std::vector<Subscription> calls_;
};

} // namespace mw::zm
