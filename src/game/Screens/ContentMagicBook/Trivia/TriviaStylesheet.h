/// The styles and measures of the riddle panel and its cryptex.
#pragma once

#include "game/Screens/ContentMagicBook/ContentMagicBookStylesheet.h"

namespace mw::game::TriviaStylesheet {

inline const std::string resourcesFolder = ContentMagicBookStylesheet::kFolder;
inline const std::string kSheet = resourcesFolder + "Trivia-sheet.png";
inline const std::string kTilesSheet = resourcesFolder + "Tiles-sheet.png";

namespace text {
inline const zm::TextStyle TitleLight{fonts::kBold, 16, Colors::Yellow};
inline const zm::TextStyle TitleDark{fonts::kBold, 16, Colors::AlmostBlack};
inline const zm::TextStyle QuestionLight{fonts::kLight, 14, Colors::Yellow};
inline const zm::TextStyle QuestionDark{fonts::kLight, 14, Colors::AlmostBlack};
inline const zm::TextStyle CryptexValue{fonts::kBold, 34, Colors::White};
inline const zm::TextStyle ButtonText{fonts::kBold, 14, Colors::White};
} // namespace text

namespace image {
inline const zm::ImageParams CryptexWheel{"cryptex_wheel", kTilesSheet};
inline const zm::ImageParams CryptexCorner{"cryptex_corner", kTilesSheet};
inline const zm::ImageParams ButtonGreen{"bt_green", kSheet};
inline const zm::StateImageParams CryptexGlow{kSheet,
                                              {{"green", "cryptex_glowgreen"}, {"red", "cryptex_glowred"}}};
} // namespace image

/// The column is taller than the plate: the heading and the button stand over its edges.
inline constexpr double kColumnHeight = 380;
inline constexpr double kColumnY = ContentMagicBookStylesheet::kSealY + 10;
inline constexpr double kTitleWidth = 0.9 * ContentMagicBookStylesheet::kSealSize.width;
inline constexpr double kQuestionWidth = 0.8 * ContentMagicBookStylesheet::kSealSize.width;
inline constexpr Size kButtonSize{94, 40};
inline constexpr double kButtonLabelWidth = 0.9 * kButtonSize.width;
inline constexpr double kButtonLabelY = -3;

inline constexpr double kCryptexScale = 0.8;
inline constexpr double kCryptexRoom = 70;
inline constexpr double kWheelPitch = 44;
/// By this much a value is shorter than its wheel is wide, and the strip's reach than the wheel is tall.
inline constexpr double kWheelInset = 10;
inline constexpr double kShakeWidth = 6;
inline constexpr double kSparksY = 30;

} // namespace mw::game::TriviaStylesheet
