/// What an app tells the library's services about itself.
#pragma once

#include "base/Time.h"
#include "zmlibrary/core/ZMConfigSelectorByStore.h"
#include "zmlibrary/services/ZMLocalNotificationsConfig.h"

#include <vector>

namespace mw::zm {

struct ZMFBConfig {
    std::string appId{};
    Milliseconds timeoutTime = 30s;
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
    };
    using Table = std::map<std::string, Identifiers, std::less<>>;

    std::string googlePlayGamesAppId{};
    Table achievements{};
    Table leaderboards{};
};

struct ZMPushConfig {
    std::string appKey{};
    std::string appSecret{};
    std::string linkBaseURL{};
    std::string linkRegex{};
};

struct ZMMailConfig {
    struct Mail {
        std::string to{};
        std::string subject{};
        bool isBodyHtml = false;
        std::string body{};
    };

    Mail Feedback{};
};

/// Short links, indexed with `defaultMappings::analytics`.
using ZMRegisterConfig = StoreTable;

} // namespace mw::zm
