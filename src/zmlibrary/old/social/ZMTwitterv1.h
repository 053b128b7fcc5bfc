/// The first version of the microblog client, known to the loader as "zmlibrary.old.ZMTwitter-v1". It keeps
/// the player's access token between runs, checks a kept one before it opens the web login, and posts a
/// message only once the player has confirmed it.
#pragma once

#include "zmlibrary/core/ZMPausableTimer.h"
#include "zmlibrary/old/social/CredentialStore.h"
#include "zmlibrary/old/social/Twitterv1.h"

#include <optional>

namespace mw::zm {

struct LibraryServices;

class ZMTwitterv1 {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.old.ZMTwitter-v1";
    static constexpr std::string_view kTokenName = "zmtwitter-token.json";

    struct Outcome {
        bool isError = false;
        std::string message{};
        /// The service refused for a reason that the player has been shown.
        bool expected = false;
    };
    using Callback = std::function<void(const Outcome&)>;

    struct LoginParams {
        Callback callback;
        bool skipRestore = false;
    };
    struct TweetParams {
        std::string message;
        Callback callback;
    };

    /// Without a configuration, every operation that needs one throws.
    ZMTwitterv1(const LibraryServices& services, std::optional<ZMTwitterConfig> config,
                std::shared_ptr<Twitterv1> service, CredentialStore credentials);

    /// Checks the kept token with the service; `backgroundRequest` shows no activity indicator.
    void restoreSavedAccessToken(Callback callback, bool backgroundRequest = false);
    /// The kept token first, unless skipped, then the web login.
    void login(LoginParams params);
    void logout(Callback callback = {});
    void tweet(TweetParams params);

    [[nodiscard]] bool isLoggedIn() const { return token_.has_value(); }
    [[nodiscard]] std::optional<std::string> getScreenName() const;

private:
    struct Token {
        std::string token;
        std::string secret;
    };
    struct User {
        std::string screen_name;
        std::string id;
    };
    using Method = std::function<void(Callback)>;

    [[nodiscard]] const ZMTwitterConfig& config() const;
    void validateAccessToken(const std::optional<Token>& token, std::function<void(bool, User)> callback);
    void requestAccessToken(Callback callback);
    void tryMethods(std::vector<Method> methods, std::size_t next, Callback callback);
    void post(const TweetParams& params);
    void onPosted(const Json& reply, bool failed, const std::string& text, const Callback& callback);
    void reportFailure(bool failed, const std::string& text) const;
    [[nodiscard]] std::optional<Token> savedToken() const;

    const LibraryServices& services_;
    std::optional<ZMTwitterConfig> config_;
    std::shared_ptr<Twitterv1> service_;
    CredentialStore credentials_;
    std::optional<Token> token_;
    std::optional<User> user_;
    PausableTimerHandle tick_;
};

} // namespace mw::zm
