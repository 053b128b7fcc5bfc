#pragma once

#include "base/Time.h"
#include "zmlibrary/style/ImageStyles.h"

#include <array>

namespace mw::game::TelevisionStylesheet {

inline const zm::ImageParams kHomeBackground{
    .name = "assets/ContentHome/background_home-landscape.png", .width = 480, .height = 270};

struct RoomObject {
    std::string_view skeleton;
    Size size;
    /// From the screen's centre.
    Vec2 position;
};

/// Back to front.
inline constexpr std::array<RoomObject, 5> kRoomObjects{{
    {"ButtonCat", {100, 150}, {55, -12}},
    {"ButtonAvatar", {100, 110}, {35, 60}},
    {"ButtonFlowers", {100, 135}, {193, -5}},
    {"ButtonSpells", {100, 100}, {200, 43}},
    {"ButtonRead", {130, 140}, {120, 46}},
}};
inline constexpr double kRoomObjectScale = 0.67;

inline const zm::ImageParams kWardrobeBackground{
    .name = "assets/Character/background_landscape.png", .width = 480, .height = 270};
inline constexpr Vec2 kAvatarRowFromCenter{0, 18};
inline constexpr double kAvatarScale = 0.75;
/// What a figure is seen to take up. Its box won't do: that includes the empty margins of its frames.
inline constexpr double kAvatarWidth = 72;

inline constexpr const char* kFlashSkeleton = "assets/ContentEntry/FadeOnTV.json";
/// From the start of the heroine's cast to the flash, and how long the flash covers the screen.
inline constexpr Milliseconds kFlashDelay = 3600ms;
inline constexpr Milliseconds kFlashHold = 400ms;

} // namespace mw::game::TelevisionStylesheet
