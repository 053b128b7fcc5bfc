/// What screens tell the guided tutorial: `game.notifications.notify(tutorialSignal(tutorialEvents::…))`.
#pragma once

#include "zmlibrary/core/ZMNotification.h"

namespace mw::game {

namespace tutorialEvents {
inline constexpr std::string_view EnteredCharacterCustomization = "EnteredCharacterCustomization";
inline constexpr std::string_view CreatedCharacter = "CreatedCharacter";
inline constexpr std::string_view StartGardenTutorial = "StartGardenTutorial";
inline constexpr std::string_view EnteredGardenScreen = "EnteredGardenScreen";
inline constexpr std::string_view TutorialGardenPlantReady = "TutorialGardenPlantReady";
inline constexpr std::string_view TutorialGardenSpawnedButterfly = "TutorialGardenSpawnedButterfly";
inline constexpr std::string_view TutorialGardenTappedButterfly = "TutorialGardenTappedButterfly";
} // namespace tutorialEvents

[[nodiscard]] inline zm::SignalPath tutorialSignal(std::string_view event) {
    return {"Tutorial", event};
}

} // namespace mw::game
