#pragma once

#include "game/Screens/Common/SharedStyles.h"

namespace mw::game::TutorialStylesheet {

inline constexpr const char* kSheet = "assets/Tutorial/Tutorial-sheet.png";
/// Dark to its edges, with a clear ellipse that touches them.
inline constexpr const char* kSpotlightImage = "assets/Tutorial/tutorial_mask.png";
inline constexpr const char* kCat = "assets/ContentEntrySelection/RemoveAdsCat.json";

namespace text {
inline const zm::TextStyle Balloon{fonts::kLight, 15, Colors::White};
}

namespace image {
inline const zm::StateImageParams Hand{kSheet, {{"fingerUp", "finger_up"}, {"fingerDown", "finger_down"}}};
inline const zm::ImageParams TopEdge{"box_border_top", "assets/Tiles/Tiles-sheet.png"};
inline const zm::ImageParams BottomEdge{
    .name = TopEdge.name, .imageSheet = TopEdge.imageSheet, .rotation = 180};
} // namespace image

namespace box {
/// Filled to its bottom, or the guide would show through the clear rim of the lower edge.
inline const zm::BoxStyle Default{
    .color = Colors::Brown,
    .inset = {.top = 50},
    .border = zm::BorderStyle{.topBorder = zm::BorderPiece{zm::TiledImageParams{image::TopEdge}},
                              .bottomBorder = zm::BorderPiece{zm::TiledImageParams{image::BottomEdge}}}};
} // namespace box

inline constexpr double kTextSideMargin = 10;
inline constexpr double kTextTop = 30;
/// A balloon without a height sets its text as if it were this much higher than that.
inline constexpr double kTextPadding = 40;
inline constexpr Vec2 kFingertip{0.35, 0};

} // namespace mw::game::TutorialStylesheet
