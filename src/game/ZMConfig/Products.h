/// The names of what the game counts and sells. They are stored in saves, so they never change.
#pragma once

#include <string_view>

namespace mw::game {

// Credits name amounts that are held, and products name what changes them. Starting credits and
// the catalogue share these constants, so both sides must use the same one.
inline constexpr std::string_view kCreditEnergy = "kCreditEnergy";
// Granted by the remove-ads product and by each avatar set.
inline constexpr std::string_view kCreditNoAds = "kCreditNoAds";
// Charged, not granted, by kProductVideoOffer.
inline constexpr std::string_view kCreditVideoOffer = "kCreditVideoOffer";
inline constexpr std::string_view kCreditAvatarSetMerlin = "kCreditAvatarSetMerlin";
inline constexpr std::string_view kCreditAvatarSetHarry = "kCreditAvatarSetHarry";
inline constexpr std::string_view kCreditAvatarSetStar = "kCreditAvatarSetStar";
inline constexpr std::string_view kCreditAvatarSetWicked = "kCreditAvatarSetWicked";

// Every product but the video offer also has its name in a build settings key, "products/" and the
// name, so a change here would miss the store id there as well.
inline constexpr std::string_view kProductRemoveAds = "kProductRemoveAds";
inline constexpr std::string_view kProductVideoOffer = "kProductVideoOffer";
inline constexpr std::string_view kProductEnergySmallPack = "kProductEnergySmallPack";
inline constexpr std::string_view kProductEnergyBigPack = "kProductEnergyBigPack";
inline constexpr std::string_view kProductAvatarSetMerlin = "kProductAvatarSetMerlin";
inline constexpr std::string_view kProductAvatarSetHarry = "kProductAvatarSetHarry";
inline constexpr std::string_view kProductAvatarSetStar = "kProductAvatarSetStar";
inline constexpr std::string_view kProductAvatarSetWicked = "kProductAvatarSetWicked";

} // namespace mw::game
