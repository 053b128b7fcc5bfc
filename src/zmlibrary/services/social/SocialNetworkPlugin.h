/// What the social clients need of the network's own plug-in. The desktop has none.
#pragma once

#include "base/JsonFwd.h"
#include "engine/native/Popups.h"

#include <cstdint>
#include <map>
#include <memory>

namespace mw::zm {

struct CoreServices;

using Permissions = std::vector<std::string>;
using SocialParams = std::map<std::string, std::string>;

/// Tells the answers to different operations apart.
using SocialTicket = std::uint64_t;

struct AccessToken {
    std::string token;
    /// In seconds since the epoch.
    std::optional<double> expirationDate;
    Permissions grantedPermissions;
};

struct GraphCall {
    enum class Method { None, Get, Post };

    /// Without scheme, host or version.
    std::string path;
    Method httpMethod = Method::None;
    SocialParams params;
    /// A photo to upload.
    std::optional<StoredFile> source;
};

struct SocialEvent {
    enum class Type { Session, Request, Dialog };
    enum class Phase { None, Login, LoginFailed, LoginCancelled, Logout };

    struct Fault {
        std::string code;
        std::string message;
    };

    Type type = Type::Request;
    Phase phase = Phase::None;
    bool isError = false;
    std::string response;
    /// Of the operation that this answers. An event without one is taken for the operation in hand.
    std::optional<SocialTicket> ticket;

    // A client fills these in.
    /// The response as JSON; null when it is none or was not decoded.
    std::shared_ptr<const Json> decoded;
    std::optional<Fault> error;
};

/// Each operation is answered later by one event: a session event for the first two, then a request event
/// and a dialog event. A port installs its plug-in among the engine's extensions.
class SocialNetworkPlugin {
public:
    using Listener = std::function<void(SocialEvent)>;

    /// Those that the loader holds, as this type, for the simulator and the second phone platform.
    static constexpr std::string_view kDummyPath = "zmlibrary.ZMPluginWrappers.DummyFacebook";
    static constexpr std::string_view kWinPhonePath = "zmlibrary.ZMWPWrappers.WPFacebookWrapper";

    /// This device's, or null.
    [[nodiscard]] static std::shared_ptr<SocialNetworkPlugin> find(const CoreServices& services);

    virtual ~SocialNetworkPlugin() = default;

    virtual void setFBConnectListener(Listener listener) = 0;
    /// Nothing while logged out.
    [[nodiscard]] virtual std::optional<AccessToken> getCurrentAccessToken() = 0;

    virtual void login(SocialTicket ticket, const Permissions& permissions) = 0;
    virtual void logout(SocialTicket ticket) = 0;
    virtual void request(SocialTicket ticket, const GraphCall& call) = 0;
    /// `action` is "feed", "send" or "requests".
    virtual void showDialog(SocialTicket ticket, const std::string& action, const SocialParams& params) = 0;
    /// Tells the network that the app was installed, for its statistics. Unanswered.
    virtual void publishInstall() {}
};

/// The kinds of exchange with a plug-in. The numbers are part of the notifications' paths.
enum class SocialExchange { Login = 1, Logout, Graph, Dialog };

/// Starts one exchange: `permissions` are those that a login asks for, `call` is a graph request's or a
/// dialog's, and `action` names the dialog.
void startExchange(SocialNetworkPlugin& plugin, SocialTicket ticket, SocialExchange exchange,
                   const Permissions& permissions, const GraphCall& call, const std::string& action);

/// A reply or a path that is fit for the console and for error hits: the value of any "access_token" is gone.
[[nodiscard]] std::string withoutTokens(std::string text);

} // namespace mw::zm
