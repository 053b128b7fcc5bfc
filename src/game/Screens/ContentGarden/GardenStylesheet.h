/// Places are from the centre of the screen unless they say otherwise.
#pragma once

#include "game/Screens/Common/SharedStyles.h"

namespace mw::game::GardenStylesheet {

inline constexpr const char* kFolder = "assets/ContentGarden/";
inline constexpr const char* kSheet = "assets/ContentGarden/ContentGarden-sheet.png";
inline constexpr const char* kTiledSheet = "assets/ContentGarden/Tiled-sheet.png";
inline constexpr const char* kPlantSkeleton = "assets/ContentGarden/plant.json";
inline constexpr const char* kButterflySkeleton = "assets/ContentGarden/butterfly.json";
inline constexpr const char* kBarMask = "assets/ContentGarden/energybar_mask.png";

namespace text {
inline const zm::TextStyle TimeText{fonts::kBold, 15};
inline const zm::TextStyle FullText{fonts::kBoldShadow, 12};
} // namespace text

namespace image {
inline const zm::ImageParams Wall{"bggarden_wall", kTiledSheet};
inline const zm::ImageParams Floor{"bggarden_wood", kTiledSheet};
inline const zm::ImageParams Vignette{
    .name = "assets/ContentGarden/vignette.png", .width = 96, .height = 128};
inline const zm::ImageParams MoonWindow{
    .name = "assets/ContentGarden/moon_window.png", .width = 384, .height = 330};
inline const zm::ImageParams Shadow{"bggarden_shadow", kSheet};
inline const zm::ImageParams EnergyHolder{"holder_energy", kSheet};
inline const zm::ImageParams EmptyEnergyHolder{"holder_energyclean", kSheet};
inline const zm::ImageParams BarBase{"energybar_base", kSheet};
inline const zm::ImageParams BarFill{
    .name = "assets/ContentGarden/energybar_fill.png", .width = 2, .height = 48};
inline const zm::ImageParams BarTop{"energybar_top", kSheet};
inline const zm::ImageParams TimeHolder{"holder_time", kSheet};
inline const zm::ImageParams FullHolder{"holder_full", kSheet};
inline const zm::ImageParams ItemHolder{"holder_wateringcan", kSheet};
inline const zm::ImageParams Seeds{"seeds_marigold", kSheet};
inline const zm::ImageParams SeedsGlow{"seedsglow", kSheet};
inline const zm::ImageParams WateringCan{"wateringcan", kSheet};
inline const zm::ImageParams WateringCanGlow{"wateringcanglow", kSheet};
} // namespace image

/// The frame of each of the plant's attachments.
inline constexpr std::pair<const char*, const char*> kPlantParts[] = {
    {"pot", "pot_teal"},
    {"stage1_stalk", "marigold_1_stalk"},
    {"stage1_leaf", "marigold_1_leaf"},
    {"stage1_top", "marigold_1_top"},
    {"stage2_stalk", "marigold_2_stalk"},
    {"stage2_leaf", "marigold_2_leaf"},
    {"stage2_top", "marigold_2_top"},
};

inline constexpr Size kEnergyTouchArea{96, 55};

/// On a short screen the floor runs off the lower edge, so as not to rise over the window.
inline constexpr double kFloorTop = 52;
inline constexpr double kMoonWindowY = -45;

inline constexpr Vec2 kVase{0, 62};
inline constexpr Size kVaseSize{150, 150};
/// From the vase display's origin.
inline constexpr Vec2 kPotFoot{0, 50};
inline constexpr Vec2 kShadow{0, 46};
/// The vase with all of the grown flower: what can be stroked, and tapped for water.
inline constexpr Bounds kPlantArea{-75, -190, 75, 75};

namespace gauge {
inline constexpr Vec2 kPosition{0, 156};
/// The others are from the bar's centre.
inline constexpr Vec2 kFillStart{-71, 0};
/// Of the fill's two units. The ornaments at the ends cover what lies outside this.
inline constexpr double kEmptyScale = 1.5;
inline constexpr double kFullScale = 64;
inline constexpr double kFillSpeed = 0.3;
inline constexpr Vec2 kTime{0, 32};
inline constexpr Vec2 kTimeLabel{0, -1};
inline constexpr Vec2 kFull{72, -24};
inline constexpr Vec2 kFullLabel{0, -1};
inline constexpr double kMaxFullWidth = 38;
} // namespace gauge

namespace tool {
/// From the screen's upper corners to the centres of the two holders.
inline constexpr Vec2 kHolderInset{50, 92};
inline constexpr Size kSize{60, 60};
/// From the can's holder to the can, and from the can to where its water comes out.
inline constexpr Vec2 kCanRest{5, 0};
inline constexpr Vec2 kSpout{43, 16};
/// From the vase to where a tap makes the can pour, and how far it sways there.
inline constexpr Vec2 kPouring{-60, -120};
inline constexpr Vec2 kSway{20, 8};
/// How far beyond the right edge the seeds' holder goes when it leaves.
inline constexpr double kSeedsExit = 100;
} // namespace tool

namespace guide {
/// From the vase, and from the can.
inline constexpr Vec2 kFondle{-65, 0};
inline constexpr Vec2 kWatering{65, 65};
} // namespace guide

namespace butterfly {
inline constexpr Size kTouchArea{100, 100};
/// How far beyond the screen's edges it turns.
inline constexpr double kTurnMargin = 80;
inline constexpr double kY = -30;
inline constexpr int kLowestBob = 40;
inline constexpr int kHighestBob = 60;
/// From the energy button's centre.
inline constexpr Vec2 kLanding{25, 0};
} // namespace butterfly

} // namespace mw::game::GardenStylesheet
