/// Places are from the centre of the box, or of the pack or row that they belong to.
#pragma once

#include "game/Screens/Common/SharedStyles.h"
#include "game/ZMConfig/Products.h"

namespace mw::game::PopupEnergyStylesheet {

inline constexpr const char* kFolder = "assets/ContentPopupEnergy/";
inline constexpr const char* kSheet = "assets/ContentPopupEnergy/ContentPopupEnergyShop-sheet.png";
inline constexpr const char* kButterflyAnimation = "assets/ContentPopupEnergy/butterfly_animation.json";
inline constexpr const char* kVideoAnimation = "assets/ContentPopupEnergy/videoad_animation.json";
// The emitter's images are looked up in `kFolder`, which `addPack` passes along with this file.
inline constexpr const char* kPackEmitter = "assets/ContentPopupEnergy/item.json";

namespace text {
inline const zm::TextStyle Title{fonts::kBoldShadow, 20};
inline const zm::TextStyle PopularTag{fonts::kBoldShadow, 14};
inline const zm::TextStyle Credits{fonts::kBoldShadow, 15};
inline const zm::TextStyle Price{fonts::kBoldShadow, 16};
inline const zm::TextStyle Button{fonts::kBoldShadow, 18};
inline const zm::TextStyle GardenRow{fonts::kBoldShadow, 12};
} // namespace text

namespace image {
inline const zm::ImageParams Back{"bt_back", kSheet};
inline const zm::ImageParams EnergyHolder{"holder_energyclean", kSheet};
inline const zm::ImageParams GoToGarden{"bt_gotogarden", kSheet};
inline const zm::ImageParams PackHolder{"holder_shopitem", kSheet};
inline const zm::ImageParams PopularTag{"flag", kSheet};
inline const zm::ImageParams VideoHolder{"holder_free", kSheet};
inline const zm::ImageParams Alert{"alert", kSheet};
inline const zm::ImageParams GreenButton{"bt_green", kSheet};
inline const zm::ImageParams PurpleButton{"bt_purple", kSheet};
inline const zm::ImageParams GrayButton{"bt_gray", kSheet};
} // namespace image

// With the origin at the centre, the box reaches from -160 to 160 across and from -205 to 205
// down.
inline constexpr Size kBox{320, 410};
/// Between the screen's edges and the back button and the energy.
inline constexpr double kScreenMargin = 3;

namespace header {
// Negative is up: -166 lies 39 below the top edge at -205.
inline constexpr double kY = -166;
inline constexpr Vec2 kButterfly{-122, -8};
inline constexpr Vec2 kTitle{0, -7};
inline constexpr double kMaxTitleWidth = 176;
inline constexpr Vec2 kGardenButton{122, -5};
inline constexpr Size kGardenButtonSize{55, 55};
} // namespace header

// `product` has no useful default and must name a known product, since `addPack` looks it up.
// `frame` is a frame of `kSheet`, and `x` counts from the centre of the box.
struct Pack {
    std::string_view product;
    const char* frame = "";
    double x = 0;
    bool popular = false;
};

// The constructor adds one view per entry. The second leaves out `popular`, so it gets no tag.
inline constexpr Pack kPacks[] = {{kProductEnergySmallPack, "energypack01", -70, true},
                                  {kProductEnergyBigPack, "energypack02", 70}};

namespace pack {
inline constexpr double kY = -40;
inline constexpr double kPictureY = -26;
inline constexpr double kCreditsY = 46;
inline constexpr double kPriceY = 63;
inline constexpr double kButtonY = 88;
// The packs stand 140 apart, at -70 and 70, so lines of at most 116 keep 24 between neighbours.
inline constexpr double kMaxTextWidth = 116;
inline constexpr Vec2 kTag{-33, -62};
// Follows the tag when that is moved: (-33, -62) plus (-9, -9) gives (-42, -71).
inline constexpr Vec2 kTagLabel = kTag + Vec2{-9, -9};
inline constexpr double kTagRotation = -45;
inline constexpr double kMaxTagWidth = 50;
} // namespace pack

namespace video {
inline constexpr double kY = 106;
inline constexpr Vec2 kAnimation{-98, -3};
inline constexpr Vec2 kText{-20, -2};
inline constexpr double kTextWidth = 100;
inline constexpr Vec2 kButton{78, 1};
} // namespace video

namespace gardenRow {
inline constexpr double kY = 156;
// Follows the width of the box: 320 - 20 = 300, which leaves 10 on each side. At a `kY` of 156 the
// row covers 140 to 172 and stays above the lower edge at 205.
inline constexpr Size kSize{kBox.width - 20, 32};
inline constexpr double kGap = 5;
// Limits the label alone; the icon and `kGap` come on top and must still fit into the 300 of the
// row.
inline constexpr double kMaxTextWidth = 200;
} // namespace gardenRow

} // namespace mw::game::PopupEnergyStylesheet
