/// The request engine of the second social-network client ("zmlibrary.old.ZMFB-v2"): one queue for every
/// exchange with the network's plug-in, a time-out on each, a login made on demand, and the permissions
/// that each request needs asked for by a further login and read again after every login.
#pragma once

#include "base/Signal.h"
#include "zmlibrary/services/ServiceConfigs.h"
#include "zmlibrary/services/social/GraphListing.h"
#include "zmlibrary/services/social/RequestQueue.h"

namespace mw::zm {

struct LibraryServices;

/// What each operation must have been granted before it runs.
enum class FBv2Operation {
    None,
    SetScore,
    DeleteScore,
    DeleteRequest,
    PostToWall,
    ShowDialog,
    ShowMessageDialog,
    PostPhotoToUserAlbum,
    GetUserInfo,
    GetUserFriends,
};

class FBv2Engine {
public:
    /// Gets the event that ended the request: its `decoded` holds what the reply handler made of it. A
    /// request that failed, timed out or was given up gets an event with nothing but `isError`.
    using Callback = std::function<void(const SocialEvent&)>;
    /// Null for nothing.
    using JsonCallback = std::function<void(const Json&)>;

    using Type = SocialExchange;
    enum class Handler { None, Plain, List, PostDialog };

    struct Request {
        Type type = Type::Graph;
        /// Of a login, those to ask for; otherwise those that must have been granted first.
        Permissions permissions{};
        GraphCall call{};
        std::string action{};
        bool cleanbuffer = false;
        Handler processResponse = Handler::None;
        /// The fields that a listed entry must have.
        std::shared_ptr<const Json> processResponseParams{};
        /// Runs next, ahead of every request that waits.
        bool queuePush = false;
        Callback callback{};
        bool loggedInForPermissions = false;
    };

    struct LoginParams {
        Permissions permissions = defaultPermissions();
        Callback callback;
    };
    struct PermissionsParams {
        std::string userId = "me";
        bool invalidateCache = false;
        bool queuePush = false;
        JsonCallback callback;
    };

    [[nodiscard]] static Permissions defaultPermissions() {
        return {"basic_info", "user_likes", "friends_likes", "publish_stream", "publish_actions"};
    }
    [[nodiscard]] static Permissions permissionsFor(FBv2Operation operation);

    FBv2Engine(const LibraryServices& services, ZMFBConfig config);
    FBv2Engine(const FBv2Engine&) = delete;
    FBv2Engine& operator=(const FBv2Engine&) = delete;
    virtual ~FBv2Engine();

    /// After a login, the callback gets the granted permissions, read again, as its `decoded` list.
    void login(LoginParams params);
    void logout(Callback callback = {});
    /// A cached answer is given at once.
    void getPermissions(PermissionsParams params);
    [[nodiscard]] bool isLoggedIn() const { return loggedIn_; }
    /// Whether the last login succeeded, also in an earlier run.
    [[nodiscard]] bool didLogin() const;

    void makeRequest(Request request);
    /// Its callback gets an error at once.
    void failRequest(const Request& request) const;
    [[nodiscard]] bool hasPermissionsForRequest(FBv2Operation operation) const;
    /// Known from the last login until a logout.
    [[nodiscard]] const std::optional<std::string>& userAccessToken() const { return userAccessToken_; }

protected:
    [[nodiscard]] const LibraryServices& services() const { return services_; }
    [[nodiscard]] const ZMFBConfig& config() const { return config_; }
    /// Whether the event ended a login that succeeded.
    [[nodiscard]] static bool loginSucceeded(const SocialEvent& event);

private:
    void start(Request request);
    void loginFirst(Request request, Permissions permissions);
    [[nodiscard]] bool hasPermissions(const Permissions& permissions) const;

    void fbListener(SocialEvent event);
    void onLoggedIn();
    void onLoggedOut();
    /// False when the request goes on with another page.
    bool process(SocialEvent& event);
    void finishCurrentRequest(const SocialEvent& event);
    void callBack(const Callback& callback, const SocialEvent& event) const;

    const LibraryServices& services_;
    ZMFBConfig config_;
    std::shared_ptr<SocialNetworkPlugin> plugin_;
    RequestQueue<Request> queue_;
    GraphListing listing_;
    bool loggedIn_ = false;
    std::optional<std::string> userAccessToken_;
    /// Permission names to their granted value.
    std::unique_ptr<Json> currentPermissions_;
    /// Each user's permissions, as the network gave them.
    std::map<std::string, std::shared_ptr<const Json>> permissionsCache_;
};

} // namespace mw::zm
