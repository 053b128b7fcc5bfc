/// The styles and measures of the magic book.
#pragma once

#include "game/Screens/Common/SharedStyles.h"

namespace mw::game::ContentMagicBookStylesheet {

inline const std::string kFolder = "assets/ContentMagicBook/";
inline const std::string kSheet = kFolder + "ContentMagicBook-sheet.png";
inline constexpr const char* kItalicFont = "Neuton-Italic";

inline constexpr Size kPageSize{273, 388};
/// The plate that seals a page, and where its centre lies on it.
inline constexpr Size kSealSize{247.75, 348.25};
inline constexpr double kSealY = -8;
/// A page shrinks on a screen that isn't this much taller than itself.
inline constexpr double kRoomForBars = 105;

inline constexpr double kBackgroundTileHeight = 128;
inline constexpr double kTitleY = 12;
inline constexpr double kMaxTitleWidth = 110;
inline constexpr double kGapBelowHeader = 2;
inline constexpr double kTabBarHeight = 54;
inline constexpr Size kTabBarTile{32, 64};
inline constexpr Size kTabSize{51, 46.25};

/// "Light" is the ink for dark pages, and "Dark" that for light ones.
namespace text {
inline const zm::TextStyle Title{kItalicFont, 20, Colors::White};
inline const zm::TextStyle HeaderLocked{kItalicFont, 20, Colors::White};
inline const zm::TextStyle TextLockedLight{fonts::kBold, 16, Colors::Yellow};
inline const zm::TextStyle TextLockedDark{fonts::kBold, 16, Colors::AlmostBlack};
inline const zm::TextStyle PageLocked{fonts::kLight, 14, Colors::AlmostBlack};
inline const zm::TextStyle TitleDark{kItalicFont, 23, Colors::AlmostBlack};
inline const zm::TextStyle TitleLight{kItalicFont, 23, Colors::Yellow};
inline const zm::TextStyle SubtitleDark{kItalicFont, 13, Colors::AlmostBlack};
inline const zm::TextStyle DescriptionTitleDark{fonts::kBold, 14, Colors::AlmostBlack};
inline const zm::TextStyle DescriptionTextDark{fonts::kLight, 13, Colors::AlmostBlack};
inline const zm::TextStyle TextLight{fonts::kLight, 12, Colors::Yellow};
inline const zm::TextStyle TextDark{fonts::kLight, 12, Colors::AlmostBlack};
inline const zm::TextStyle TextBoldDark{fonts::kBold, 13, Colors::AlmostBlack};
} // namespace text

namespace image {
inline const zm::ImageParams Backdrop{kFolder + "book_background.png"};
inline const zm::ImageParams TabBar{kFolder + "book_bottom.png"};
inline const zm::ImageParams Divider{"divisor", kSheet};
inline const zm::ImageParams HeaderLocked{"header_lock", kSheet};
inline const zm::ImageParams Lock{"pagelocked", kSheet};
} // namespace image

namespace header {
inline const zm::HeaderStyle Locked{.image = image::HeaderLocked, .text = text::HeaderLocked, .yOffset = -1};
} // namespace header

/// Of a page and of whatever seals it.
enum class Paper { Light, Dark };

[[nodiscard]] const zm::ImageParams& sealImage(Paper paper);

/// The styles that the book's data names. An unknown name is an error.
[[nodiscard]] const zm::TextStyle& textStyle(std::string_view name);
[[nodiscard]] const zm::ImageParams& imageStyle(std::string_view name);

} // namespace mw::game::ContentMagicBookStylesheet
