/// The styles and measures of the set preview. Positions are from the centre of its box.
#pragma once

#include "game/Screens/Common/SharedStyles.h"

namespace mw::game::PopupSetPreviewStylesheet {

inline constexpr const char* kFolder = "assets/ContentPopupSetPreview/";
inline constexpr const char* kSheet = "assets/ContentPopupSetPreview/ContentPopupSetPreview-sheet.png";
inline constexpr const char* kFireflies = "assets/ContentPopupSetPreview/particle_firefly.json";

namespace text {
inline const zm::TextStyle Button{fonts::kBoldShadow, 14};
inline const zm::TextStyle PriceHolder{fonts::kBoldShadow, 13};
} // namespace text

namespace image {
/// Its left half.
inline const zm::ImageParams PreviewBackground{"previewbg", kSheet};
inline const zm::ImageParams Price{"holderitem_price", kSheet};
} // namespace image

namespace holder {
inline const zm::HolderStyle PriceHolder{.image = image::Price, .text = text::PriceHolder, .yOffset = -1.5};
} // namespace holder

inline constexpr Size kBoxSize{280, 410};
inline constexpr double kBannerLift = 23;
/// Of the price's top right corner.
inline constexpr Vec2 kPriceCorner{kBoxSize.width / 2 - 26, -kBoxSize.height / 2 + 45};
inline constexpr double kMaxPriceWidth = 56;
inline constexpr double kFigureY = -28;
/// Above the lower edge of the background.
inline constexpr double kFirefliesHeight = 40;
inline constexpr double kButtonsY = kBoxSize.height / 2 - 12;
inline constexpr double kButtonsSpread = kBoxSize.width - 27;
inline constexpr double kDescriptionWidth = kBoxSize.width * 0.8;
/// From the description down to the buttons.
inline constexpr double kDescriptionGap = 10;

} // namespace mw::game::PopupSetPreviewStylesheet
