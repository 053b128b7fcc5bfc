/// The named colours of the game's stylesheets.
#pragma once

#include "base/Color.h"

namespace mw::game::Colors {

// Channels run from 0 to 1, unlike the 0 to 255 of the avatar database: 0.6, 0.2, 0 is 153, 51, 0
// there.
inline constexpr Color EnergyTextRed{0.6, 0.2, 0};
inline constexpr Color White{1, 1, 1};
inline constexpr Color Black{0, 0, 0};
// A very dark red, about 50, 0, 0 out of 255, not a neutral grey.
inline constexpr Color AlmostBlack{0.196, 0, 0};
// The one colour here with a fourth value, its alpha: 0.8 lets a fifth of what lies behind show
// through.
inline constexpr Color BlackTransparent{0, 0, 0, 0.8};
inline constexpr Color Yellow{1, 0.8, 0.4};
inline constexpr Color Pink{0.956, 0.215, 0.78};
inline constexpr Color Gray{0.298, 0.298, 0.298};
inline constexpr Color Brown{0.655, 0.353, 0.196};
inline constexpr Color LightOrange{1, 0.925, 0.843};
inline constexpr Color LightPink{0.996, 0.941, 1};
inline constexpr Color LightBlue{0.871, 0.965, 1};
inline constexpr Color Blue{0.4, 0.713, 1};
inline constexpr Color Green{0.082, 0.537, 0.415};
inline constexpr Color PinkEntryPost{1, 0.4, 0.843};
inline constexpr Color Purple{0.416, 0.255, 0.663};
// Nearly white, about 255, 253, 255.
inline constexpr Color PurpleEntryBox{1, 0.992, 1};
inline constexpr Color PurpleQuestionHolder{0.906, 0.843, 1};
inline constexpr Color PurpleRemoveAdsHolder{0.643, 0.392, 1};
inline constexpr Color PurpleEntryHeader{0.686, 0.271, 0.929};
inline constexpr Color PurpleEntrySelectionCell{0.886, 0.38, 1};
inline constexpr Color PurpleEntrySelectionCellNew{0.584, 0.254, 0.937};
inline constexpr Color PurplePopupHeader{0.396, 0.18, 0.6};
// By its values a pink, about 255, 97, 169.
inline constexpr Color PurpleSettingsHeader{1, 0.38, 0.663};
inline constexpr Color PurpleSettingsLanguage{0.396, 0.262, 0.658};
inline constexpr Color LightYellow{0.98, 1, 0.392};

} // namespace mw::game::Colors
