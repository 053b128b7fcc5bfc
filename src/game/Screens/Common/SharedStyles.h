/// What the stylesheets of several screens have in common.
#pragma once

#include "game/Colors.h"
#include "zmlibrary/style/PanelStyles.h"

namespace mw::zm {
class ZMSettingsFile;
}

namespace mw::game {

namespace fonts {
inline constexpr const char* kBold = "Neuton-Extrabold";
inline constexpr const char* kBoldShadow = "Neuton-Extrabold-shadow";
inline constexpr const char* kLight = "Neuton-Light";
inline constexpr const char* kDisplay = "Throrian_Commonface";
} // namespace fonts

/// The setting that holds the size of the story's text.
inline constexpr std::string_view kEntryTextSize = "EntryTextSize";

/// The story's text, at the size that the player has chosen.
[[nodiscard]] zm::TextStyle storyTextStyle(const zm::ZMSettingsFile& settings);

/// The brown box in its carved frame, of popups, slides and the settings.
[[nodiscard]] zm::BoxStyle carvedBoxStyle();

} // namespace mw::game
