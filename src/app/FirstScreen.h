#pragma once

#include <string_view>

namespace mw::app {

class Assembly;

/// How far the guided tutorial has come, as far as the first screen depends on it.
struct TutorialProgress {
    bool active = false;
    bool completedCharacterTutorial = false;
    bool startedGardenTutorial = false;
    bool completedGardenTutorial = false;
};

/// The screen of the tutorial's unfinished part, or else the home screen.
[[nodiscard]] std::string_view firstScreenPath(const TutorialProgress& tutorial);

/// Puts the loading content and the splash on the main stack; the first screen follows when they leave.
void requestFirstScreen(Assembly& parts);

} // namespace mw::app
