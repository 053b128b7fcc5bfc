/// What an app tells the library's services about itself.
#pragma once

#include "base/Time.h"
#include "zmlibrary/core/ZMConfigSelectorByStore.h"
#include "zmlibrary/services/ZMLocalNotificationsConfig.h"
#include "zmlibrary/services/prompts/PromptParams.h"

#include <optional>
#include <vector>

namespace mw::zm {

/// The addresses that the library leads the player to. A page may be a shipped one: "resource://…".
struct ZMLinksConfig {
    std::string maker{};
    std::string privacyPolicy{};
    std::string termsOfService{};
    /// What a desktop shows in place of a store; "{app}" stands for the bundle identifier.
    std::string storePage{};
    /// Hosts, without a scheme.
    std::string appleStoreHost{};
    std::string googleStoreHost{};
    std::string amazonStoreHost{};
    std::string microblogHost{};
};

struct ZMFBConfig {
    std::string appId{};
    /// With its scheme and without a closing slash.
    std::string graphAddress{};
    /// The maker's page, in the network's app and on the web.
    std::string pageId{};
    std::string pageUrl{};
    /// How long an exchange may wait for its answer. Absent, each client waits as long as it always has.
    std::optional<Milliseconds> timeoutTime{};
    bool dontReconnectOnStart = false;
    std::string appToken{};
};

/// Another game of the same maker.
struct SiblingGame {
    std::string appleID{};
    std::string bundleID{};
    /// The URL scheme that it answers to.
    std::string scheme{};
};

/// By the games' names.
using ZMInterAppCommunicationConfig = std::map<std::string, SiblingGame, std::less<>>;

struct ZMMoreGamesConfig {
    std::string url{};
};

/// The texts are localisation keys.
struct ZMRatingConfig {
    std::string message{};
    std::string updateMessage{};
    std::string rateButton{};
    std::string rateCancelButton{};
    std::string rateLaterButton{};
    std::optional<double> daysToPrompt{};
    std::optional<int> usesToPrompt{};
    /// By event name, the logged values at which to prompt.
    std::map<std::string, std::vector<std::variant<double, std::string>>> customEvents{};

    [[nodiscard]] RateAlert rateAlert() const {
        return {message, rateButton, rateCancelButton, rateLaterButton};
    }
};

struct ZMShareConfig {
    /// These three are localisation keys.
    std::string appName{};
    std::string message{};
    std::string caption{};
    std::string url{};
    /// Without their "#".
    std::vector<std::string> hashtags{};
};

struct ZMGameNetworkConfig {
    struct Identifiers {
        std::string gamecenterID{};
        std::optional<std::string> openfeintID{};
        std::string gpgsID{};
        /// Of the scores that are posted to the board of that id.
        double multiplier = 1;
    };
    using Table = std::map<std::string, Identifiers, std::less<>>;

    std::string googlePlayGamesAppId{};
    Table achievements{};
    Table leaderboards{};
};

struct ZMPushConfig {
    /// The push service's credentials; without them no token is sent.
    std::string appKey{};
    std::string appSecret{};
    /// With its scheme and without a closing slash.
    std::string serviceURL{};
    /// What a link's path is appended to.
    std::string linkBaseURL{};
    /// Finds a link's path in a message, in its first group if it has one; "try " and what follows it up to
    /// a punctuation mark where empty.
    std::string linkRegex{};
};

struct ZMParseConfig {
    /// Of the app's user records; required.
    std::optional<double> userVersion{};
    /// The backend application's credentials.
    std::string appId{};
    std::string clientKey{};
    bool enableLocalDatastore = false;
    bool enableAutomaticUser = false;
};

struct ZMMailConfig {
    MailOptions Feedback{};
};

/// Short links, indexed with `defaultMappings::analytics`.
using ZMRegisterConfig = StoreTable;

} // namespace mw::zm
