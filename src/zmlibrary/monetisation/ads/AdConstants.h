/// The names and numbers that the ad system shares with its networks and its callers.
#pragma once

#include <string_view>

namespace mw::zm {

/// Notifications without a payload. The two around a video, during which the game is silent, are in
/// ZMAudio.h.
inline constexpr std::string_view kZMInterstitialClosedEvent = "closedInterstitial";
inline constexpr std::string_view kZMAdsIncentivizedInterstitialLoaded =
    "kZMAdsIncentivizedInterstitialLoaded";
inline constexpr std::string_view kZMAdsIncentivizedInterstitialUnavailable =
    "kZMAdsIncentivizedInterstitialUnavailable";
inline constexpr std::string_view kMoreGamesOpenedNotification = "kMoreGamesOpenedNotification";
inline constexpr std::string_view kMoreGamesClosedNotification = "kMoreGamesClosedNotification";

/// The one kind of rewarded offer: a video.
inline constexpr std::string_view kZMAdsIncentivizedInterstitialType = "kZMAdsIncentivizedInterstitialType";

inline constexpr double kDefaultBackfillPriority = 1000;

enum class AdType { Banner, Interstitial, IncentivizedInterstitial, MoreGames, Native };

/// The point of a banner that lies at the banner position, in shares of its width and height.
struct AnchorPoint {
    double dx = 0;
    double dy = 0;
};

} // namespace mw::zm
