#pragma once

#include "zmlibrary/core/ZMTimer.h"
#include "zmlibrary/storage/ZMAsyncData.h"

#include <optional>
#include <set>

namespace mw::zm {

class ZMFB;
struct LibraryServices;

/// Keeps what is known of the player's social session between runs, follows the client's logins and
/// logouts, and announces every change.
///
/// Each of the four keys, and "loggedIn", is notified under the prefix with a `ZMAsyncData::Change`.
/// A fetch that fails leaves its key as it was.
class ZMFBService {
public:
    static constexpr const char* kUserInfo = "userInfo";
    static constexpr const char* kInboundRequests = "inboundRequests";
    /// By user id: {filename, directory, width, height}.
    static constexpr const char* kPictures = "pictures";
    static constexpr const char* kFriendsList = "friendsList";
    static constexpr const char* kLoggedIn = "loggedIn";

    static constexpr std::string_view kSingletonPath = "zmlibrary.ZMFBServiceSingleton";

    struct Config {
        std::string filename = "zmfbservice.json";
        ZMAsyncData::Path notificationsPrefix{"kFacebookService"};
    };

    struct PictureQuery {
        /// The player's own when absent.
        std::optional<std::string> userId;
        double width = 40;
        double height = 40;
        /// Otherwise a picture is fetched once a run.
        bool ignoreSessionCache = false;
    };

    using ReplyCallback = std::function<void(const std::optional<std::string>&)>;

    /// The loader starts one with the default configuration for whoever asks for `kSingletonPath`.
    static void provideSingleton(const LibraryServices& services);

    ZMFBService(const LibraryServices& services, Config config);

    [[nodiscard]] const ZMAsyncData& asyncData() const { return asyncData_; }

    /// Restores the saved state, and logs in again if the player was logged in.
    void start();
    void stop();
    void connect();
    void disconnect();
    /// Forgets the pictures whose files are gone, and notifies all four keys.
    void broadcastCurrentState();

    void fetchUserInfo(bool disconnectOnFailure = false);
    /// Requests without data are deleted and, if asked, so are those that a sender has repeated.
    void fetchInboundRequests(bool filterDuplicatedRequests = false);
    void fetchPicture(const PictureQuery& query);
    void fetchUserFriendsList(std::vector<std::string> fields = {});

    void sendRequest(std::map<std::string, std::string> request, ReplyCallback callback = {});
    void deleteRequest(const Json& request, ReplyCallback callback = {}, bool doNotDeleteLocal = false);
    void deleteAllInboundRequests();

private:
    /// The client can't cancel a callback, and may outlive this service.
    template <class Callback>
    auto whileHere(Callback callback);

    void store(const std::string& key, const Json& value);
    [[nodiscard]] std::optional<std::string> ownId() const;
    [[nodiscard]] Json withoutDuplicates(const Json& requests);

    const LibraryServices& services_;
    ZMFB& fb_;
    ZMAsyncData asyncData_;
    std::set<std::string> currentSessionPictures_;
    std::vector<Subscription> listeners_;
    ZMTimer timers_;
    std::shared_ptr<void> existence_ = std::make_shared<char>();
};

} // namespace mw::zm
