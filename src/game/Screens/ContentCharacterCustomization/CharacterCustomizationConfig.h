/// The wardrobe's categories, and where their tabs stand.
#pragma once

#include <string_view>

namespace mw::game::CharacterCustomizationConfig {

struct Category {
    /// As the wardrobe shop's groups name it.
    std::string_view categoryName;
    const char* icon;
    /// The way into the screen from the tab's edge: 1 on the left, -1, and so mirrored, on the right.
    double xScale;
    /// Below the top of the screen.
    double y;
};

inline constexpr double kLeftEdge = 1;
inline constexpr double kRightEdge = -1;

inline constexpr Category categories[] = {
    {"hat", "icon_head", kRightEdge, 75},        {"neck", "icon_neck", kRightEdge, 125},
    {"top", "icon_top", kRightEdge, 175},        {"bottom", "icon_bottom", kRightEdge, 225},
    {"socks", "icon_socks", kRightEdge, 275},    {"shoes", "icon_feet", kRightEdge, 325},
    {"skin", "icon_skin", kLeftEdge, 75},        {"eyes", "icon_eyes", kLeftEdge, 125},
    {"nose", "icon_nose", kLeftEdge, 175},       {"hair", "icon_hair", kLeftEdge, 225},
    {"special", "icon_special", kLeftEdge, 315},
};

} // namespace mw::game::CharacterCustomizationConfig
