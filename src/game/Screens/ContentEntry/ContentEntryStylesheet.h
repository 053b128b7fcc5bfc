/// The styles and measures of the entry screen.
#pragma once

#include "base/Time.h"
#include "game/Screens/ContentPopupBase/ContentPopupBaseStylesheet.h"

#include <algorithm>

namespace mw::game::ContentEntryStylesheet {

inline constexpr std::string_view kFolder = "assets/ContentEntry/";
inline constexpr std::string_view kSheet = "assets/ContentEntry/ContentEntry-sheet.png";

inline const zm::TextStyle kTitle{.font = "Neuton-Italic", .size = 20};
inline const zm::TextStyle kDay{.font = fonts::kBoldShadow, .size = 22};
inline const zm::TextStyle kCheckbox{.font = fonts::kBold, .size = 14};
inline const zm::TextStyle kHolderEnergyCost{.font = fonts::kBold, .size = 20};
inline const zm::TextStyle kButtonPost{.font = fonts::kBoldShadow, .size = 17};
inline const zm::TextStyle kButtonNext{.font = fonts::kBold, .size = 19};

/// The scene of that name.
[[nodiscard]] zm::ImageParams background(std::string_view style);
/// Nothing for a name that is no spell.
[[nodiscard]] std::optional<zm::ImageParams> spellIcon(std::string_view spell);

inline const zm::ImageParams kButterfly{"holder_cost", kSheet};
inline const zm::ImageParams kDayHolder{"holder_chapter", kSheet};
inline const zm::ImageParams kDivider{"divider", kSheet};
inline const zm::ImageParams kButtonConfirm = ContentPopupBaseStylesheet::image::GreenButton;
inline const zm::ImageParams kButtonChangeDestiny{"bt_purple", kSheet};
inline const zm::ImageParams kButtonNextEntry{"bt_greenbig", kSheet};
inline const zm::ImageParams kButtonNextSeason{"bt_bluebig", kSheet};

/// A node that is to vanish keeps a scale that can be inverted.
inline constexpr double kVanished = 0.0001;

// The header and the title, measured from the top of the screen.
inline constexpr double kDayHolderY = 21;
inline constexpr double kNumberRise = 2;
inline constexpr double kDayRoom = 26;
inline const zm::ImageParams kTitleTile{
    .name = "assets/ContentEntry/title_tile.png", .width = 64, .height = 95};
inline constexpr double kTitleY = 54;
inline constexpr double kTitleRiseOnTV = 15;

// The picture.
inline constexpr double kPictureTop = 20;
inline constexpr Size kBackgroundSize{384, 210};
inline constexpr Milliseconds kPictureFade = 200ms;
/// How far above the top of her box the tallest hat reaches as she rises in a cast, in her own units.
inline constexpr double kCastReach = 40;
/// How far her idle sway lifts a hat above where it stood as she came in, in her own units.
inline constexpr double kHatSway = 5;
/// The equipment slot of her hats.
inline constexpr std::string_view kHatSlot = "hat";
/// How long she takes to step back for a cast, and forward again after it.
inline constexpr Milliseconds kCastStep = 300ms;
/// How far the title slides away as the reader starts to scroll; the picture and the column go half as far.
inline constexpr double kParallaxMargin = 65;
/// How far the title has slid, upwards and so negative, at this offset of the column.
[[nodiscard]] constexpr double titleSlide(double offset) {
    return std::clamp(offset / 3, -kParallaxMargin, 0.0);
}
/// A trigger fires once it is this near to the top of the visible column.
inline constexpr double kTriggerReach = 300;

/// As shown on a screen of this width.
[[nodiscard]] Size pictureSize(double screenWidth);

// The column.
inline constexpr double kColumnTopOnTV = 25;
inline constexpr double kSideMargin = 15;
inline constexpr double kEntryMarginTop = 20;
inline constexpr double kMarginTop = 15;
inline constexpr double kParagraphGap = 14;
/// A finger that strays further up or down from where it pressed a button scrolls the column.
inline constexpr double kTouchSlack = 10;

// Options.
inline constexpr Size kOptionSize{302, 36};
inline constexpr double kOptionRow = 48;
inline constexpr double kOptionTitleX = 41 - kOptionSize.width / 2;
inline constexpr double kOptionTitleRise = 1;
inline constexpr double kCostX = 135;
inline constexpr double kCostRoom = 16;
/// From the title's left edge to the wing of the cost's butterfly.
inline constexpr double kOptionTitleRoom = kCostX - 24 - kOptionTitleX;
inline constexpr double kDisabledAlpha = 0.5;

// The butterfly that pays for a decision starts beside the centre of the energy button.
inline constexpr Vec2 kButterflyPerch{25, 0};
inline constexpr double kButterflyAlpha = 0.7;
inline constexpr double kButterflyScale = 0.8;

// The buttons that close a block.
inline constexpr Size kConfirmSize{94, 41};
/// From the end of the option rows to the button's centre.
inline constexpr double kConfirmDrop = 10;
inline constexpr Size kNextSize{174, 41};
inline constexpr double kNextMarginTop = 24;
inline constexpr double kLabelPadding = 15;

/// The centre of the first option, below a text of this height.
[[nodiscard]] constexpr double firstOptionY(double textHeight) {
    return textHeight + kMarginTop + kOptionRow / 2;
}
[[nodiscard]] constexpr double confirmY(double textHeight, std::size_t options) {
    return firstOptionY(textHeight) + static_cast<double>(options) * kOptionRow + kConfirmDrop;
}
[[nodiscard]] constexpr double nextY(double textHeight) {
    return textHeight + kNextMarginTop + kNextSize.height / 2;
}
/// The middle of the last option, where its title is, below a text of this height.
[[nodiscard]] constexpr double lastOptionY(double textHeight, std::size_t options) {
    return firstOptionY(textHeight) + static_cast<double>(options - 1) * kOptionRow;
}
/// Of a block that ends with its options.
[[nodiscard]] constexpr double decidedHeight(double textHeight, std::size_t options) {
    return textHeight + kMarginTop + static_cast<double>(options) * kOptionRow;
}
/// Of a block that ends in its confirm button or, without options, in the button that leads on.
[[nodiscard]] constexpr double blockHeight(double textHeight, std::size_t options) {
    return options > 0 ? confirmY(textHeight, options) + kConfirmSize.height / 2
                       : nextY(textHeight) + kNextSize.height / 2;
}

} // namespace mw::game::ContentEntryStylesheet
