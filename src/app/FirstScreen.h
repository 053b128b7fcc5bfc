#pragma once

namespace mw::app {

class Assembly;

/// Puts the loading content and the splash on the main stack; the first screen follows when they leave.
/// That is the screen of the tutorial's unfinished part, or else the home screen.
void requestFirstScreen(Assembly& parts);

} // namespace mw::app
