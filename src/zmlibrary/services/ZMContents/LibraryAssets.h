/// The library's own pictures and sound.
#pragma once

#include "zmlibrary/stage/ZMAudioConfig.h"

namespace mw::zm::libraryAssets {

inline constexpr const char* kCloseButton = "zmlibrary/ZMAssets/ZMClose_button.png";
// Also the sheet that `boxStyles::button` uses when it is given no other.
inline constexpr const char* kFeedbackSheet =
    "zmlibrary/ZMAssets/ZMContentFeedback/ZMContentFeedback-sheet.png";
inline constexpr const char* kRatingTilesSheet =
    "zmlibrary/ZMAssets/ZMContentRating/ZMContentRatingTiles-sheet.png";
inline constexpr const char* kParentalGateSheet =
    "zmlibrary/ZMAssets/ZMContentParentalGate/ZMContentParentalGate-sheet.png";
inline constexpr const char* kParentalGateTilesSheet =
    "zmlibrary/ZMAssets/ZMContentParentalGate/ZMContentParentalGateTiles-sheet.png";
inline constexpr const char* kYearPickerSheet =
    "zmlibrary/ZMAssets/ZMContentYearPicker/ZMContentYearPicker-sheet.png";
inline constexpr const char* kYearPickerTilesSheet =
    "zmlibrary/ZMAssets/ZMContentYearPicker/ZMContentYearPickerTiles-sheet.png";
inline constexpr const char* kYearPickerMask = "zmlibrary/ZMAssets/ZMContentYearPicker/wheel_mask.png";

// A key into the sound table, not a file name; `withSounds` ties it to the file.
inline constexpr const char* kSFXButton = "kSFXButton";
// `BoxPopup` loads this group when its stylesheet keeps the default sound, so the app's audio
// table needs the entry that `withSounds` makes.
inline constexpr const char* kSoundsGroup = "kZMLibrarySounds";

/// An app's table of sounds, with the library's added.
[[nodiscard]] inline ZMAudioConfig withSounds(ZMAudioConfig config) {
    // Replaces an entry that the app already has under this key; its other sounds stay.
    config.sounds[kSFXButton] = {.file = "zmlibrary/ZMAssets/Sounds/snd_generic_button.ogg",
                                 .mediaAPIType = SoundInfo::MediaAPI::Sfx};
    // A group of the same name is replaced whole, not extended.
    config.groups[kSoundsGroup] = {kSFXButton};
    return config;
}

} // namespace mw::zm::libraryAssets
