#pragma once

#include "zmlibrary/core/ZMTimer.h"
#include "zmlibrary/services/social/SocialNetworkPlugin.h"

namespace mw::zm {

struct StorageServices;

/// The simulator's social network: three made-up users, canned answers, and alerts for its screens.
/// The chosen user is remembered until a logout.
class DummyFacebook final : public SocialNetworkPlugin, public std::enable_shared_from_this<DummyFacebook> {
public:
    /// Makes it known to the loader.
    static void provide(const StorageServices& services);

    explicit DummyFacebook(const StorageServices& services);

    void setFBConnectListener(Listener listener) override { listener_ = std::move(listener); }
    std::optional<AccessToken> getCurrentAccessToken() override;
    void login(SocialTicket ticket, const Permissions& permissions) override;
    void logout(SocialTicket ticket) override;
    void request(SocialTicket ticket, const GraphCall& call) override;
    void showDialog(SocialTicket ticket, const std::string& action, const SocialParams& params) override;

    /// Null while logged out.
    [[nodiscard]] Json rawCurrentUserInfo() const;

private:
    /// Nothing logs out.
    void become(std::optional<int> user);
    [[nodiscard]] SocialEvent graphAnswer(const std::string& path) const;
    void answer(SocialTicket ticket, SocialEvent event);

    const StorageServices& services_;
    ZMTimer timers_;
    Listener listener_;
    /// From 1.
    std::optional<int> user_;
};

} // namespace mw::zm
