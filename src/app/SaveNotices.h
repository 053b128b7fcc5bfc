#pragma once

namespace mw::app {

class Assembly;

/// Tells the player when a save was damaged or can't be written: now, and whenever it happens later. Each
/// kind of trouble gets one alert in a run, however many files it strikes.
void showSaveTroubles(Assembly& parts);

} // namespace mw::app
