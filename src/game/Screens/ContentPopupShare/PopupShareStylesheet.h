/// The styles and measures of the photo and its popup. Positions are from the centre of the box.
#pragma once

#include "zmlibrary/style/ImageStyles.h"

namespace mw::game::PopupShareStylesheet {

inline constexpr const char* kSheet = "assets/ContentPopupShare/ContentPopupShare-sheet.png";

namespace image {
inline const zm::ImageParams BackButton{"bt_back", kSheet};
inline const zm::ImageParams SaveButton{"bt_save", kSheet};
inline const zm::ImageParams ShareButtonAndroid{"bt_share_android", kSheet};
inline const zm::ImageParams ShareButtonIOS{"bt_share_ios", kSheet};
inline const zm::ImageParams ShareButton{"bt_share_windows", kSheet};
inline const zm::ImageParams LogoWatermark{"logowatermark", kSheet};
inline const zm::ImageParams PhotoFrame{"photoframe", kSheet};
} // namespace image

/// From the lower right corner of a photo.
inline constexpr double kWatermarkInset = 5;

inline constexpr Size kBoxSize{284, 368};
inline constexpr double kPhotoY = -24;
inline constexpr double kPhotoTilt = -3;
/// What the frame's border takes of its width and its height, and the centre of what is left.
inline constexpr Size kFrameBorder{13.75, 13.5};
inline constexpr Vec2 kPictureOffset{-0.125, -1.5};
inline constexpr Size kButtonSize{40, 40};
inline constexpr double kButtonsY = kBoxSize.height / 2 - 50;
inline constexpr double kButtonsSpread = 150;

} // namespace mw::game::PopupShareStylesheet
