#pragma once

namespace mw::app {

class Assembly;

/// Tells the player when a save was damaged or can't be written: now, and whenever it happens later. Damage
/// gets one alert in a run, however many files it strikes. Saves that fail get one alert, and another only
/// once every save that failed has been written again.
void showSaveTroubles(Assembly& parts);

} // namespace mw::app
