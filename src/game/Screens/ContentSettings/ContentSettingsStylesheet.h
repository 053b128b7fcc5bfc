/*
 * Holds the measures, text styles and pictures of the settings screen and its text size slider,
 * apart from the code that builds the nodes.
 */
#pragma once

#include "game/Screens/Common/SharedStyles.h"
#include "zmlibrary/services/links/ZMLegalLinks.h"

namespace mw::game::ContentSettingsStylesheet {

inline constexpr const char* kSheet = "assets/ContentSettings/ContentSettings-sheet.png";
// The slider takes its track and handle frames from this sheet; the pictures below come from
// kSheet.
inline constexpr const char* kTiledSheet = "assets/ContentSettings/Tiled-sheet.png";

// Less kRowsMargin, this leaves 400 for spreading the rows.
inline constexpr double kBoxHeight = 430;
/// Each of these three is both sides together.
inline constexpr double kBoxMargin = 20;
inline constexpr double kRowsMargin = 30;
// Taken off the box's width to get the width at which the sample text wraps: a box of 300 leaves
// 200.
inline constexpr double kSliderMargin = 100;
inline constexpr double kBoxLift = 4;

inline constexpr Size kArrowSize{40, 40};
// Distance from the selector's centre, multiplied by -1 or 1 for the side.
inline constexpr double kArrowX = 80;
inline constexpr Size kToggleSize{104, 48};
/// The icon is this far left of a toggle's centre, and the tick box as far right.
inline constexpr double kToggleSpread = 25;

namespace slider {
inline constexpr double kSampleY = -16;
inline constexpr double kTrackX = -3;
// Taken off the holder's width once, so it covers both ends of the track together.
inline constexpr double kTrackMargin = 54;
inline constexpr Size kTrackEnd{16, 14};
// The insets are measured inwards from the holder's left and right edges.
inline constexpr double kMinLabelInset = 8;
inline constexpr double kMaxLabelInset = 10;
inline constexpr double kMaxLabelLift = 2;
} // namespace slider

namespace text {
inline const zm::TextStyle LanguagesHolder{fonts::kBold, 18};
inline const zm::ExternalLinkStyle ExternalLink{
    .font = fonts::kLight, .size = 12, .color = Colors::White, .lineStrokeWidth = 0.5};
} // namespace text

namespace image {
inline const zm::ImageParams LanguagesHolder{"holderdark_small", kSheet};
inline const zm::ImageParams ToggleHolder{"holderdark_medium", kSheet};
inline const zm::ImageParams ButtonArrow{"bt_arrowsmall", kSheet};
inline const zm::ImageParams CheckboxPressed{"bt_checkbox_pressed", kSheet};
inline const zm::ImageParams CheckboxNotPressed{"bt_checkbox_notpressed", kSheet};
inline const zm::ImageParams MusicIcon{"icon_music", kSheet};
inline const zm::ImageParams SoundIcon{"icon_sounds", kSheet};
inline const zm::ImageParams AlertsIcon{"icon_alerts", kSheet};
inline const zm::ImageParams HolderFontSize{"holderfontsize", kSheet};
} // namespace image

namespace holder {
// Must stay below the `image` and `text` namespaces, whose LanguagesHolder values it reads while
// it is initialised.
inline const zm::HolderStyle Languages{
    .image = image::LanguagesHolder, .text = text::LanguagesHolder, .yOffset = -1};
} // namespace holder

} // namespace mw::game::ContentSettingsStylesheet
