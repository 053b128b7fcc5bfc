#pragma once

#include "game/Screens/Common/SharedStyles.h"

namespace mw::game::ContentTutorialStylesheet {

inline constexpr const char* kSheet = "assets/ContentTutorial/ContentTutorial-sheet.png";

inline constexpr Size kPageSize{250, 290};
/// From the screen's centre.
inline constexpr double kBannerY = -200;
/// The middle of the dots, 38 below the page's bottom edge.
inline constexpr double kMarkerDrop = 38;
inline constexpr double kMarkerY = kPageSize.height / 2 + kMarkerDrop;
/// The dots sit at the foot of a tab that hangs from the page's bottom edge, its top tucked under the page's
/// frame, so that no text of the screen behind shows among them or between them and the page.
inline constexpr double kMarkerTabTucked = 16;
inline constexpr double kMarkerTabShown = kMarkerDrop + 14;
inline constexpr Size kMarkerPlateSize{112, kMarkerTabTucked + kMarkerTabShown};
/// The tab's centre, from the dots'.
inline constexpr double kMarkerPlateY = (kMarkerTabShown - kMarkerTabTucked) / 2 - kMarkerDrop;
inline constexpr Color kMarkerPlate = Color::hex(0x1d1238, 0.95);
inline constexpr Color kMarkerPlateEdge = Color::hex(0x8a5a1c);

/// From a page's centre: the middle of the picture's top edge, and of the last page's button.
inline constexpr Vec2 kPictureTop{-1, -kPageSize.height / 2 + 21};
inline constexpr double kYesButtonY = kPageSize.height / 2 - 15;
inline constexpr Size kYesButtonSize{94, 41};
inline constexpr double kYesLabelWidth = kYesButtonSize.width - 20;
inline constexpr double kTextWidth = 0.8 * kPageSize.width;
/// The text begins this far inside the picture's clear margin.
inline constexpr double kTextOverlap = 4;

namespace text {
inline const zm::TextStyle Title{fonts::kBoldShadow, 24};
inline const zm::TextStyle Page{fonts::kBoldShadow, 15};
inline const zm::TextStyle YesButton{fonts::kBoldShadow, 20};
} // namespace text

namespace image {
inline const zm::ImageParams PageMarkerOff{"pagebullet_off", kSheet};
inline const zm::ImageParams PageMarkerOn{"pagebullet_on", kSheet};
inline const zm::ImageParams GreenButton{"bt_green", kSheet};
inline const zm::ImageParams Banner{"headerpurple", kSheet};
} // namespace image

namespace holder {
inline const zm::HolderStyle Banner{.image = image::Banner, .text = text::Title, .yOffset = -7};
} // namespace holder

} // namespace mw::game::ContentTutorialStylesheet
