#pragma once

namespace mw::game {
struct GameServices;
}

namespace mw::app {

/// Puts the loading content and the splash on the main stack; the first screen follows when they leave.
/// That is the screen of the tutorial's unfinished part, or else the home screen.
void requestFirstScreen(const game::GameServices& game);

} // namespace mw::app
