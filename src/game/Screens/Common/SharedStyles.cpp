/*
 * Builds text and box styles that several screens share. The carved frame comes from two pictures,
 * one edge and one corner, turned to serve all four sides and all four corners.
 */
#include "game/Screens/Common/SharedStyles.h"

#include "zmlibrary/storage/ZMSettingsFile.h"

namespace mw::game {
namespace {

constexpr const char* kTiles = "assets/Tiles/Tiles-sheet.png";
constexpr double kFrameWidth = 50;

zm::BorderPiece edge(double rotation) {
    zm::BorderPiece piece{
        zm::TiledImageParams{{.name = "box_border_top", .imageSheet = kTiles, .rotation = rotation}}};
    // An edge stops 50 short at both ends to leave room for the corners: upright ones at top and
    // bottom, level ones at left and right. The left edge must be given as -90, since 270 would
    // fail this test and be inset as a level one.
    if (std::abs(rotation) == 90)
        piece.insetTop = piece.insetBottom = kFrameWidth;
    else
        piece.insetLeft = piece.insetRight = kFrameWidth;
    return piece;
}

zm::BorderPiece corner(double rotation) {
    return {zm::ImageParams{.name = "box_corner_topleft", .imageSheet = kTiles, .rotation = rotation}};
}

} // namespace

zm::TextStyle storyTextStyle(const zm::ZMSettingsFile& settings) {
    // The size is read at the call.
    return {.font = fonts::kLight, .size = settings.read<double>(kEntryTextSize)};
}

zm::BoxStyle carvedBoxStyle() {
    return {.color = Colors::Brown,
            .inset = {kFrameWidth, kFrameWidth, kFrameWidth, kFrameWidth},
            .border = zm::BorderStyle{.topBorder = edge(0),
                                      .bottomBorder = edge(180),
                                      .leftBorder = edge(-90),
                                      .rightBorder = edge(90),
                                      .topLeftCorner = corner(0),
                                      .topRightCorner = corner(90),
                                      .bottomRightCorner = corner(180),
                                      .bottomLeftCorner = corner(270)}};
}

} // namespace mw::game
