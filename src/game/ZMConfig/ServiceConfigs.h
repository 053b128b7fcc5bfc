/// The game's settings for analytics and the library's other services.
#pragma once

#include "zmlibrary/analytics/ZMAnalyticsConfig.h"
#include "zmlibrary/services/ServiceConfigs.h"

namespace mw {
// Named only in a reference here, so a declaration is enough and the full header stays out of
// every file that includes this one.
struct Device;
}

namespace mw::zm {
struct ZMBuildSettingsInfo;
}

namespace mw::game {

// A function that takes the build settings reads values from them on each call; nothing is kept
// between calls.
[[nodiscard]] zm::ZMAnalyticsConfig analyticsConfig(const zm::ZMBuildSettingsInfo& build);
[[nodiscard]] zm::ZMFBConfig fbConfig(const zm::ZMBuildSettingsInfo& build);
[[nodiscard]] zm::ZMInterAppCommunicationConfig
interAppCommunicationConfig(const zm::ZMBuildSettingsInfo& build);
[[nodiscard]] zm::ZMLinksConfig linksConfig(const zm::ZMBuildSettingsInfo& build);
// No parameter, as its content is the same for every build; ratingConfig is alike.
[[nodiscard]] zm::ZMLocalNotificationsConfig localNotificationsConfig();
[[nodiscard]] zm::ZMMoreGamesConfig moreGamesConfig(const zm::ZMBuildSettingsInfo& build);
[[nodiscard]] zm::ZMRatingConfig ratingConfig();
[[nodiscard]] zm::ZMShareConfig shareConfig(const zm::ZMBuildSettingsInfo& build);

// For the services that the game carries but does not start.
[[nodiscard]] zm::ZMGameNetworkConfig gameNetworkConfig(const zm::ZMBuildSettingsInfo& build);
// The device is needed besides the build because its model, architecture and platform go into the
// mail's body.
[[nodiscard]] zm::ZMMailConfig mailConfig(const zm::ZMBuildSettingsInfo& build, const Device& device);
[[nodiscard]] zm::ZMPushConfig pushConfig(const zm::ZMBuildSettingsInfo& build);
[[nodiscard]] zm::ZMRegisterConfig registerConfig(const zm::ZMBuildSettingsInfo& build);

} // namespace mw::game
