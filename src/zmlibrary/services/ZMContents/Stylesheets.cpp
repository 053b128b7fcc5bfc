/*
 * Builds the default looks of the boxes out of a few named frames on picture sheets. The helpers
 * in `boxStyles` return fresh values that the stylesheet structs use as member defaults, while the
 * two page stylesheets fill themselves in their constructors: `pageOf` sets the parts that pages
 * share, measured from the page's size, and the rest follows from each page's own sheet.
 */
#include "zmlibrary/services/ZMContents/Stylesheets.h"

namespace mw::zm {
namespace boxStyles {
namespace {

/// The page inside the binding.
constexpr Color kParchment = Color::hex(0xf3e4c2);
// Thickness of the page's frame: it insets the contents and also keeps the edge pieces and the
// ribbon's middle clear of the corners.
constexpr double kBinding = 32;

// `frames` is the common beginning of two frame names: "bt_number" gives "bt_number_notpressed"
// and "bt_number_pressed", so the sheet must hold both. A `pressedRise` of 3 becomes a label
// offset of -3, because y grows downwards.
ButtonOld::Style button(const std::string& frames, double fontSize, double pressedRise,
                        const std::string& sheet = libraryAssets::kFeedbackSheet) {
    return {.defaultImage = frames + "_notpressed",
            .overImage = frames + "_pressed",
            .imageSheet = sheet,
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
    // Starts from the long button, so it keeps that size when it takes the place of one. Both
    // states then show the pressed picture and the label has a single colour, so a touch changes
    // nothing to see.
    ButtonOld::Style style = longButton(fontSize);
    style.defaultImage = style.overImage;
    style.labelColor = {kBlack};
    return style;
}

BoxStyle strip() {
    // Width of each end piece. On a strip 320 wide, the middle fills the 232 left between the two
    // ends.
    constexpr double kEnd = 44;
    const ImageParams end{"box_zumisimple_left", libraryAssets::kRatingTilesSheet};
    const TiledImageParams middle{.image = {"box_zumisimple_center", libraryAssets::kRatingTilesSheet}};
    // Only the top edge and the top corners have pictures, so those three pieces make up the whole
    // strip. The right end is the left one mirrored.
    return {.color = kTransparent,
            .inset = {kEnd, kEnd, kEnd, kEnd},
            .border = BorderStyle{.topBorder =
                                      BorderPiece{.picture = middle, .insetRight = kEnd, .insetLeft = kEnd},
                                  .topLeftCorner = BorderPiece{.picture = end},
                                  .topRightCorner = BorderPiece{.picture = end, .xScale = -1}}};
}

BoxStyle page(const std::string& tilesSheet) {
    // A scale of -1 mirrors a piece, so three frames are enough for all eight: one corner, one
    // horizontal edge and one vertical edge.
    const auto piece = [&tilesSheet](const char* frame, double xScale, double yScale, bool edge) {
        BorderPiece made{.picture = ImageParams{frame, tilesSheet}, .xScale = xScale, .yScale = yScale};
        if (edge) {
            // Stretched between the corners.
            made.picture = ScaledImage{{frame, tilesSheet}};
            // Applied to all four sides, though an edge runs along only one axis. On a page 220
            // wide, the top edge is left 156 between its corners.
            made.insetTop = made.insetRight = made.insetBottom = made.insetLeft = kBinding;
        }
        return made;
    };
    return {.color = kParchment,
            .inset = {kBinding, kBinding, kBinding, kBinding},
            .border = BorderStyle{.topBorder = piece("box_zumi_top", 1, 1, true),
                                  .bottomBorder = piece("box_zumi_top", 1, -1, true),
                                  .leftBorder = piece("box_zumi_left", 1, 1, true),
                                  .rightBorder = piece("box_zumi_left", -1, 1, true),
                                  .topLeftCorner = piece("box_zumi_topleft", 1, 1, false),
                                  .topRightCorner = piece("box_zumi_topleft", -1, 1, false),
                                  .bottomRightCorner = piece("box_zumi_topleft", -1, -1, false),
                                  .bottomLeftCorner = piece("box_zumi_topleft", 1, -1, false)}};
}

BoxStyle ribbon(const std::string& tilesSheet) {
    const ImageParams end{"boxheaderbig_left", tilesSheet};
    // Has no inset of its own, as the title is placed by the page and not by this box.
    return {.color = kTransparent,
            .border = BorderStyle{.topBorder =
                                      BorderPiece{.picture = ScaledImage{{"boxheaderbig_center", tilesSheet}},
                                                  .insetRight = kBinding,
                                                  .insetLeft = kBinding},
                                  .topLeftCorner = BorderPiece{.picture = end},
                                  .topRightCorner = BorderPiece{.picture = end, .xScale = -1}}};
}

} // namespace boxStyles

namespace {

/// The title lies on the ribbon, between the icon and the close button.
void pageOf(PageStylesheet& page, Size dimensions, const std::string& sheet, const std::string& tilesSheet) {
    // A page of 220 by 300 gets its icon at (-102, -146), its title at (10, -150) and a title
    // width of 124. These are computed once: a caller that changes `boxDimensions` in a copy must
    // move them too.
    page.imageSheet = sheet;
    page.boxDimensions = dimensions;
    page.box = boxStyles::page(tilesSheet);
    page.header = boxStyles::ribbon(tilesSheet);
    page.icon = ImageParams{"zumipop_logo", sheet};
    page.iconPosition = {-dimensions.width / 2 + 8, -dimensions.height / 2 + 4};
    page.titlePosition = {10, -dimensions.height / 2};
    page.titleWidth = dimensions.width - 96;
}

} // namespace

ParentalGateStylesheet::ParentalGateStylesheet() {
    const std::string sheet = libraryAssets::kParentalGateSheet;
    pageOf(*this, {220, 300}, sheet, libraryAssets::kParentalGateTilesSheet);
    answerBox = {"holder_result", sheet};
    // The sheet is passed explicitly, since the default is the feedback sheet and not this page's.
    number = boxStyles::button("bt_number", 20, 2, sheet);
    number.labelOffset = {0, -3};
    // `erase` is left absent, so the erase key is a number key with this picture.
    eraseImage = ImageParams{"calculatorback", sheet};
    close = {.defaultImage = "bt_closesimple_notpressed",
             .overImage = "bt_closesimple_pressed",
             .imageSheet = sheet};
}

YearPickerStylesheet::YearPickerStylesheet() {
    const std::string sheet = libraryAssets::kYearPickerSheet;
    pageOf(*this, {220, 340}, sheet, libraryAssets::kYearPickerTilesSheet);
    scrollPicker.background = {"wheel_base", sheet};
    scrollPicker.top = {"wheel_top", sheet};
    arrow = {
        .defaultImage = "bt_miniarrow_notpressed", .overImage = "bt_miniarrow_pressed", .imageSheet = sheet};
    // The same frame names as `longButton`, but taken from this page's own sheet.
    confirm = {boxStyles::button("bt_zumilong", 20, 3, sheet), {0, 98}};
    confirm.style.labelOffset = {0, -3};
    // Must come after `pageOf`, which sets `boxDimensions`; here it gives 220 - 44 = 176.
    subtitleWidth = boxDimensions.width - 44;
    externalLink = {.size = 12, .color = Color::hex(0x4d2f24)};
}

} // namespace mw::zm
