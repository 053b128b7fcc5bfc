#include "zmlibrary/services/ZMContents/Stylesheets.h"

namespace mw::zm::boxStyles {
namespace {

ButtonOld::Style button(const std::string& frames, double fontSize, double pressedRise) {
    return {.defaultImage = frames + "_notpressed",
            .overImage = frames + "_pressed",
            .imageSheet = libraryAssets::kFeedbackSheet,
            .fontSize = fontSize,
            .labelColor = {kBlack, kBlack.withAlpha(0.75)},
            .pressedLabelYOffset = -pressedRise};
}

} // namespace

TextStyle text(double size) {
    return {std::string(kSystemFont), size, kBlack};
}

ButtonOld::Style shortButton(double fontSize, double pressedRise) {
    return button("bt_zumishort", fontSize, pressedRise);
}

ButtonOld::Style longButton(double fontSize, double pressedRise) {
    return button("bt_zumilong", fontSize, pressedRise);
}

ButtonOld::Style disabledButton(double fontSize) {
    ButtonOld::Style style = longButton(fontSize);
    style.defaultImage = style.overImage;
    style.labelColor = {kBlack};
    return style;
}

BoxStyle strip() {
    constexpr double kEnd = 44;
    const ImageParams end{"box_zumisimple_left", libraryAssets::kRatingTilesSheet};
    const TiledImageParams middle{.image = {"box_zumisimple_center", libraryAssets::kRatingTilesSheet}};
    return {.color = kTransparent,
            .inset = {kEnd, kEnd, kEnd, kEnd},
            .border = BorderStyle{.topBorder =
                                      BorderPiece{.picture = middle, .insetRight = kEnd, .insetLeft = kEnd},
                                  .topLeftCorner = BorderPiece{.picture = end},
                                  .topRightCorner = BorderPiece{.picture = end, .xScale = -1}}};
}

} // namespace mw::zm::boxStyles
