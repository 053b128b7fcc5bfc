#pragma once

#include "zmlibrary/services/ServiceConfigs.h"
#include "zmlibrary/services/social/GraphListing.h"
#include "zmlibrary/services/social/RequestQueue.h"

namespace mw::zm {

struct AnalyticsServices;

struct SocialRequest {
    using Type = SocialExchange;
    /// What is made of a successful answer.
    enum class Processor {
        None,
        Decode,
        /// Follows the pages to their end, and gives all entries as the last page's "data".
        Listing,
        /// Decodes, and takes the dialog's ways of saying "cancelled" for errors.
        Post,
    };
    using Callback = std::function<void(const SocialEvent&)>;

    Type type = Type::Graph;
    /// What a login asks for, or what the token should hold before anything else runs.
    Permissions permissions;
    /// Called once, while the request is still in hand.
    Callback callback;
    bool blockInterface = false;
    /// A dialog has its parameters here too.
    GraphCall call;
    std::string action;
    Processor processor = Processor::None;
    /// Of a listing: the fields that an entry must have.
    std::shared_ptr<const Json> filters;
    /// The action of the social hit on success, and the name in error hits.
    std::string analytics;
    /// Goes ahead of every waiting request.
    bool queuePush = false;
    /// Marks a login that only asks for further permissions.
    bool additionalPermissions = false;

    // The client's own notes.
    bool requestedPermissions = false;
    bool isLaterPage = false;
};

/// The payload of a request's end.
struct FinishedRequest {
    SocialRequest request;
    SocialEvent event;
};

/// The session with the social network. Requests run one at a time; each is preceded by a login when there is
/// no token, and by one more when the token lacks its permissions. Without a plug-in every one fails.
class SocialClient {
public:
    struct LoginParams {
        Permissions permissions = basicPermissions();
        SocialRequest::Callback callback;
        bool blockInterface = false;
        bool additionalPermissions = false;
    };

    [[nodiscard]] static Permissions basicPermissions() { return {"public_profile"}; }
    /// Notified with the `SocialRequest`, and with a `FinishedRequest`; neither for one that never runs.
    [[nodiscard]] static SignalPath requestBegan(SocialRequest::Type type);
    [[nodiscard]] static SignalPath requestFinished(SocialRequest::Type type);

    SocialClient(const AnalyticsServices& services, ZMFBConfig config);
    SocialClient(const SocialClient&) = delete;
    SocialClient& operator=(const SocialClient&) = delete;
    ~SocialClient();

    [[nodiscard]] const ZMFBConfig& config() const { return config_; }

    void login(LoginParams params);
    /// Goes ahead of the waiting requests, and fails them.
    void logout(SocialRequest::Callback callback = {});
    void makeRequest(SocialRequest request);

    [[nodiscard]] std::optional<AccessToken> getAccessToken() const;
    [[nodiscard]] bool isLoggedIn() const { return getAccessToken().has_value(); }
    /// False without a token.
    [[nodiscard]] bool hasPermissions(const Permissions& permissions) const;
    /// Whether the last session ended logged in, also in an earlier run.
    [[nodiscard]] bool didLogin() const;

private:
    void start(SocialRequest request);
    void loginFirst(SocialRequest request, LoginParams login);
    void run(SocialRequest request);

    void onEvent(SocialEvent event);
    void onSession(SocialEvent& event);
    /// False when the request goes on with another page.
    bool process(SocialEvent& event);
    void finish(const SocialEvent& event);
    void fail(const SocialRequest& request);
    void failWaiting();
    void callBack(const SocialRequest& request, const SocialEvent& event);

    const AnalyticsServices& services_;
    ZMFBConfig config_;
    std::shared_ptr<SocialNetworkPlugin> plugin_;
    RequestQueue<SocialRequest> queue_;
    GraphListing listing_;
};

} // namespace mw::zm
