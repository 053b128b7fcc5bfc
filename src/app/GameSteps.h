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
void gatherGameServices(Assembly& parts);
/// Makes every screen, popup and banner known under its module path.
void provideScreens(Assembly& parts);
/// Closes the story database while the game is suspended.
void hookSuspension(Assembly& parts);

} // namespace mw::app
