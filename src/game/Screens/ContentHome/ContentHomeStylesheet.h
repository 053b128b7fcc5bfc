#pragma once

#include "game/Screens/Common/SharedStyles.h"

namespace mw::game::ContentHomeStylesheet {

inline constexpr const char* kFolder = "assets/ContentHome/";
inline constexpr const char* kSheet = "assets/ContentHome/ContentHome-sheet.png";

/// The room is drawn at this size, and scaled to cover the screen.
inline constexpr Size kRoomSize{384, 632};
/// From the screen's bottom edge to the middle of the row of small buttons.
inline constexpr double kRowInset = 27;
inline constexpr double kRowWidth = 150;
inline constexpr double kEditorRadius = 19;
inline constexpr double kEditorInset = 30;

namespace text {
inline const zm::TextStyle Button{fonts::kDisplay, 24};
inline const zm::TextStyle ButtonRead{fonts::kDisplay, 40};
inline const zm::TextStyle Editor{"HelveticaNeue-Light", 10, Colors::Black};
} // namespace text

namespace image {
inline const zm::ImageParams Background{
    .name = "assets/ContentHome/background_home.png", .width = kRoomSize.width, .height = kRoomSize.height};
inline const zm::ImageParams ButtonSettings{"bt_settings", kSheet};
inline const zm::ImageParams ButtonMoreGames{"bt_moregames", kSheet};
inline const zm::ImageParams ButtonLike{"bt_like", kSheet};
} // namespace image

} // namespace mw::game::ContentHomeStylesheet
