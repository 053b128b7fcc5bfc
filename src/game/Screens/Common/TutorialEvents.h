/// What screens tell the guided tutorial: `tellTutorial(notifications, tutorialEvents::…)`.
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

/// Unlike the game's other events, these travel by name: the tutorial's script is a list of steps that waits
/// for whichever name its lesson needs, and knows nothing of the screen that sends it.
inline void tellTutorial(zm::ZMNotification& notifications, std::string_view event) {
    notifications.notify(tutorialSignal(event));
}

} // namespace mw::game
