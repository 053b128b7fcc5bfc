/// The styles and measures of the wardrobe and its cells.
#pragma once

#include "game/Screens/Common/SharedStyles.h"

namespace mw::game::CharacterCustomizationStylesheet {

// Both sheets hold a frame that nothing draws, the heroine's shadow and the dressing room's floor: the screen
// leaves them unread, which a new player, who meets the wardrobe first, would otherwise hold on the graphics
// card.
inline const zm::SheetRef kSheet = zm::SheetRef("assets/Character/Customizer-sheet.png").without({"shadow"});
inline const zm::SheetRef kTiledSheet =
    zm::SheetRef("assets/Character/Tiled-sheet.png").without({"background_floor"});
inline constexpr const char* kIconSheet = "assets/Character/ItensIcons-sheet.png";

namespace text {
inline const zm::TextStyle PriceText{fonts::kLight, 12};
inline const zm::TextStyle BuyText{fonts::kBold, 18};
} // namespace text

namespace image {
inline const zm::ImageParams Wall{"background_wall", kTiledSheet};
inline const zm::ImageParams Curtain{"background_curtain", kTiledSheet};
inline const zm::ImageParams DarkBand{"holder_dark", kTiledSheet};
inline const zm::ImageParams BrownBand{"holder_brown", kTiledSheet};

inline const zm::ImageParams ButtonDone{"bt_done", kSheet};
inline const zm::ImageParams PictureButton{"bt_share", kSheet};
inline const zm::ImageParams CategoryHolderOn{"bt_tab_pressed", kSheet};
inline const zm::ImageParams CategoryHolderOff{"bt_tab_notpressed", kSheet};
inline const zm::ImageParams AlertIcon{"alert", kSheet};

inline const zm::ImageParams ItemHolder{"holderitem_holder", kSheet};
inline const zm::ImageParams SetHolder{"holderitem_holderset", kSheet};
inline const zm::ImageParams NoItemHolder{"holderitem_remove", kSheet};
inline const zm::ImageParams HolderGlow{"holderitem_glow", kSheet};
inline const zm::ImageParams PriceHolder{"holderitem_price", kSheet};
inline const zm::ImageParams BuyButton{"bt_buy", kSheet};
inline const zm::StateImageParams EquipPressState{
    .imageSheet = kSheet, .states = {{true, "bt_equip_pressed"}, {false, "bt_equip_notpressed"}}};

inline const zm::ImageParams ColorHolder{"holderitemcolor", kSheet};
inline const zm::ImageParams ItemColorTint{"itemcolor_tint", kSheet};
inline const zm::ImageParams ItemColorTop{"itemcolor_top", kSheet};
} // namespace image

/// From an edge of the screen to the middle of its curtain.
inline constexpr double kCurtainInset = 20;
/// From the centre of the screen.
inline constexpr Vec2 kHeroineOffset{0, -40};
/// From her position to the tip of the tallest hat and to her soles.
inline constexpr double kHeroineReachAbove = 190;
inline constexpr double kHeroineReachBelow = 141;
/// What the photo shows, from the heroine's position.
inline constexpr Bounds kPhotoBounds{-160, -198, 160, 168};

/// From the middle of the screen's top edge.
namespace header {
inline constexpr Size kDoneSize{55, 55};
inline constexpr Vec2 kDonePosition{0, 29};
inline constexpr Size kPhotoSize{38, 38};
inline constexpr Vec2 kPhotoPosition{kDoneSize.width / 2 + 5 + kPhotoSize.width / 2, 23};
/// How far below the screen's top edge a hat may reach: just under the Done button.
inline constexpr double kHatLimit = kDonePosition.y + kDoneSize.height / 2 - 4;
} // namespace header

/// From the anchor of a tab on the left, which lies beyond the screen's edge.
namespace tab {
inline constexpr Size kSize{76, 56};
inline constexpr double kOverhang = 22;
inline constexpr double kOpenSlide = 20;
inline constexpr Vec2 kCenter{kSize.width / 2, 0};
inline constexpr Vec2 kIconPosition = kCenter + Vec2{10, -1};
inline constexpr Vec2 kAlertPosition{69, -16};
inline constexpr double kAlertPulse = 1.1;
} // namespace tab

/// A row of cells along the bottom of the screen.
struct Row {
    Size cell;
    /// Less than a cell's height, so that each cell has a line of its own.
    double lineLimit;
    double left;
    /// Of the cells' centres, above the bottom of the screen.
    double height;
};
inline constexpr Row kGroupRow{.cell = {85, 80}, .lineLimit = 50, .left = 0, .height = 46};
inline constexpr Row kColorRow{.cell = {30, 25}, .lineLimit = 20, .left = 2, .height = 109};
/// From the bottom of the screen to the top of the strips' bands, which her soles may not cross.
inline constexpr double kBandHeight = 128;
/// How far beyond the screen's right edge a row keeps its cells built.
inline constexpr double kRowLookAhead = 20;
/// From the screen's left edge to the centre of the worn group's cell, as its category opens.
inline constexpr double kWornCellInset = 45;

/// From the centre of a cell.
namespace cell {
inline constexpr Size kSize{90, 101};
inline constexpr Vec2 kIconPosition{0, -10};
/// Of the equip mark and of the price.
inline constexpr Vec2 kFootPosition{0, 31};
inline constexpr double kMaxPriceWidth = 56;
inline constexpr Vec2 kBuyPosition{0.5, -6};
inline constexpr Vec2 kBuyLabelPosition{0, -2};
inline constexpr double kMaxBuyLabelWidth = 55;
inline constexpr Size kSwatchSize{22, 23};
inline constexpr Vec2 kRingPosition{0, -5};
} // namespace cell

} // namespace mw::game::CharacterCustomizationStylesheet
