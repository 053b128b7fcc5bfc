/// The styles that all popups share.
#pragma once

#include "game/Screens/Common/SharedStyles.h"

namespace mw::game::ContentPopupBaseStylesheet {

inline constexpr const char* kSheet = "assets/ContentPopupBase/ContentPopupBase-sheet.png";

namespace text {
inline const zm::TextStyle Title{fonts::kBoldShadow, 17};
inline const zm::TextStyle Content{fonts::kBold, 13};
inline const zm::TextStyle ContentWithShadow{fonts::kBoldShadow, 13};
inline const zm::TextStyle Button{fonts::kBoldShadow, 20};
inline const zm::TextStyle Highlight{fonts::kBoldShadow, 15, Colors::LightYellow};
} // namespace text

namespace image {
inline const zm::ImageParams GreenButton{"bt_green", kSheet};
inline const zm::ImageParams RedButton{"bt_red", kSheet};
inline const zm::ImageParams Banner{"headerpurple", kSheet};
inline const zm::ImageParams BranchOrnamentTop{"box_ornament", kSheet};
inline const zm::ImageParams BranchOrnamentBottom{
    .name = "box_ornament", .imageSheet = kSheet, .rotation = 180};
} // namespace image

namespace holder {
inline const zm::HolderStyle Banner{.image = image::Banner, .text = text::Title, .yOffset = -7};
} // namespace holder

/// From a corner of the box to its ornament's outer end, and to its middle line.
inline constexpr Vec2 kOrnamentInset{11, 23};
/// From the middle of the box's top edge to that of the banner's.
inline constexpr Vec2 kBannerInset{1, 25};
inline constexpr double kMaxTitleWidth = 250;
/// What the buttons on the lower edge leave of the box's width, and how far their centres lie above that
/// edge.
inline constexpr double kButtonMargins = 27;
inline constexpr double kButtonRise = 6;

} // namespace mw::game::ContentPopupBaseStylesheet
