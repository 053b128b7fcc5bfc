/// The steps of the start-up that build the game on top of the library.
#pragma once

namespace mw::app {

class Assembly;

void prepareDevice(Assembly& parts);
void openStory(Assembly& parts);
void openWardrobe(Assembly& parts);
void loadSounds(Assembly& parts);
/// From the bottom up.
void buildDisplayLayers(Assembly& parts);
void openMagicBook(Assembly& parts);
/// The energy, and the vase that pays it; the vase catches up with the time that the game was closed.
void startGarden(Assembly& parts);
void gatherGameServices(Assembly& parts);
/// Makes every screen, popup and banner known under its module path.
void provideScreens(Assembly& parts);
/// For the notice that the clock was set back.
void watchClock(Assembly& parts);
/// Lays the guided tutorial over everything, and takes it up where it was left.
void startTutorial(Assembly& parts);
/// Schedules the notifications at every suspend, and then closes the story database until the game resumes.
void hookSuspension(Assembly& parts);

} // namespace mw::app
