/// The styles and measures of the list of entries.
#pragma once

#include "game/Screens/Common/SharedStyles.h"

namespace mw::game::ContentEntrySelectionStylesheet {

inline constexpr std::string_view kSheet = "assets/ContentEntrySelection/ContentEntrySelection-sheet.png";

inline const zm::TextStyle kRemoveAds{.font = fonts::kBold, .size = 14};
inline const zm::TextStyle kButtonRemoveAds{.font = fonts::kBoldShadow, .size = 19};
inline const zm::TextStyle kCellTitle{.font = fonts::kBold, .size = 13};
inline const zm::TextStyle kCellText{.font = fonts::kLight, .size = 12};

// The list.
inline constexpr double kRowHeight = 89;
inline constexpr double kGapBelowHeader = 10;
inline constexpr double kBottomMargin = 20;
inline constexpr double kBottomMarginWithFooter = 110;
/// Over which the cells dim away at the list's bottom edge: no more than lies below the last cell's box, so
/// that the cell is whole once the list is at its end.
inline constexpr double kListFade = 10;
/// Cells exist this far beyond either edge of the screen.
inline constexpr double kBuildReach = 2000;

// A cell, from its centre.
inline constexpr Size kCellSize{297, 69.5};
inline constexpr Vec2 kIconPosition{-114, -2};
inline constexpr double kCellTextX = -78;
inline constexpr double kCellTextWidth = 210;
inline constexpr double kCellTitleY = -18;
inline constexpr double kCellTextTop = -9;
inline constexpr double kCellTextHeight = 33;
inline constexpr double kCellTextSizeStep = 0.25;
inline constexpr double kSmallestCellText = 10;
/// A finger that strays further up or down scrolls the list.
inline constexpr double kCellTouchSlack = 7;

// The footer.
inline const zm::ImageParams kFooterTile{
    .name = "assets/ContentEntrySelection/holder_dark.png", .width = 64, .height = 128};
inline constexpr double kFooterShown = 27;
inline constexpr double kFooterSideMargin = 6;
inline constexpr double kFooterTextY = 16;
inline constexpr Size kRemoveAdsSize{94, 100};
inline constexpr double kRemoveAdsTouchRise = 30;
inline constexpr double kRemoveAdsPadding = 25;
inline constexpr double kLabelRise = 3;
/// From the footer's top edge to the centre of its button, and from there to the cat who lies on it.
inline constexpr double kRemoveAdsY = 4;
inline constexpr double kCatY = -33;

} // namespace mw::game::ContentEntrySelectionStylesheet
