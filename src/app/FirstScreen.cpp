/*
 * Chooses the screen that the game opens on from the tutorial's flags, and puts it on the main
 * stack behind the splash and the loading content.
 */
#include "app/FirstScreen.h"

#include "game/GameServices.h"
#include "game/Screens/Common/TutorialStatus.h"
#include "game/Screens/ContentCharacterCustomization/ContentCharacterCustomization.h"
#include "game/Screens/ContentGarden/ContentGarden.h"
#include "game/Screens/ContentHome/ContentHome.h"
#include "game/Screens/ContentLoading/ContentLoading.h"
#include "game/Screens/MainStack.h"
#include "game/ScreensAppleTV/ContentHome/ContentHome.h"

namespace mw::app {

namespace {

zm::Route firstScreen(const game::TutorialStatus& tutorial) {
    using namespace game::tutorialFlags;
    // Asked before the garden, so a player with both parts unfinished goes to the character first.
    if (tutorial.awaits(CompletedCharacterTutorial))
        return zm::Route::to<game::ContentCharacterCustomization>();
    // Both conditions count: a garden part that hasn't been started yet leads home, not to the
    // garden.
    if (tutorial.getTutorialFlag(StartedGardenTutorial) && tutorial.awaits(CompletedGardenTutorial))
        return zm::Route::to<game::ContentGarden>();
    return zm::Route::to<game::ContentHome>();
}

} // namespace

void requestFirstScreen(const game::GameServices& game) {
    zm::ZMContentStack& stack = game.mainStack;
    // The television goes to its own home screen whatever the tutorial's flags say, and gets no
    // `ContentLoading`.
    if (game.platform.tvOS)
        return stack.pushContentAndStartWithLoading(zm::Route::to<game::television::ContentHome>());

    // The splash covers the loading content, which therefore leaves in the pop that takes the splash.
    stack.pushContentAndStartWithConfigurableLoading(
        {.callback = [&stack] { stack.popContent(); },
         .loadingY = (game.screen.centerY + game.screen.screenBottom) / 2},
        firstScreen(game.tutorial));
    stack.pushContentAndStart(zm::Route::to<game::ContentLoading>());
}

} // namespace mw::app
