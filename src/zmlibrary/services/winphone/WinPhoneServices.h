/// The second phone platform's rating, sharing, notifications, social network and device id, each a
/// runtime event to its native side.
#pragma once

#include "engine/native/Notifications.h"
#include "zmlibrary/services/prompts/ZMRate.h"
#include "zmlibrary/services/social/SocialNetworkPlugin.h"
#include "zmlibrary/services/social/ZMShare.h"
#include "zmlibrary/services/winphone/WinPhoneChannel.h"

namespace mw::zm {

struct CoreServices;

class RateWrapper final : public RateBridge {
public:
    explicit RateWrapper(EventBus& events) : channel_(events) {}

    /// The native side opens the store's rating page, so once that is asked for the rating counts.
    bool rate() override;

private:
    WinPhoneChannel channel_;
};

class SystemInfoWrapper {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.ZMWPWrappers.SystemInfoWrapper";

    explicit SystemInfoWrapper(EventBus& events) : channel_(events) {}

    /// Empty when the native side does not answer.
    [[nodiscard]] std::string getAnonId() const;

private:
    WinPhoneChannel channel_;
};

class WPShareWrapper final : public ShareBridge {
public:
    explicit WPShareWrapper(EventBus& events) : channel_(events) {}

    void share(const ShareItems& items) override;

private:
    WinPhoneChannel channel_;
};

class WPLocalNotifications final : public NotificationScheduler {
public:
    WPLocalNotifications(EventBus& events, std::string appName)
        : channel_(events), appName_(std::move(appName)) {}

    /// A delay travels as seconds from now, an instant as a date and time in UTC.
    std::optional<Id> scheduleNotification(When when, const NotificationContent& content) override;
    void cancelNotification(std::optional<Id> id = {}) override;

private:
    WinPhoneChannel channel_;
    std::string appName_;
};

/// The social network's plug-in of this platform. Every answer comes through one event, whose fields are
/// those of a `SocialEvent`: `type` ("session", "request" or "dialog"), `phase` ("login", "loginFailed",
/// "loginCancelled" or "logout"), `isError`, `response` and the operation's `ticket`.
class WPFacebookWrapper final : public SocialNetworkPlugin {
public:
    WPFacebookWrapper(EventBus& events, std::string appId);

    void setFBConnectListener(Listener listener) override { listener_ = std::move(listener); }
    [[nodiscard]] std::optional<AccessToken> getCurrentAccessToken() override;

    void login(SocialTicket ticket, const Permissions& permissions) override;
    void logout(SocialTicket ticket) override;
    void request(SocialTicket ticket, const GraphCall& call) override;
    void showDialog(SocialTicket ticket, const std::string& action, const SocialParams& params) override;

private:
    WinPhoneChannel channel_;
    std::string appId_;
    Listener listener_;
    Subscription events_;
};

/// Makes the wrappers known to the module loader, under the paths that their callers look for. It comes
/// before the services that look for them.
void provideWinPhoneWrappers(const CoreServices& services, std::string socialAppId);

} // namespace mw::zm
