#include "app/FirstScreen.h"

#include "game/GameServices.h"
#include "game/Screens/Common/TutorialStatus.h"
#include "game/Screens/MainStack.h"
#include "game/Screens/Routes.h"

namespace mw::app {

namespace paths = game::paths;

namespace {

std::string_view firstScreenPath(const game::TutorialStatus& tutorial) {
    using namespace game::tutorialFlags;
    if (tutorial.awaits(CompletedCharacterTutorial))
        return paths::kWardrobe;
    if (tutorial.getTutorialFlag(StartedGardenTutorial) && tutorial.awaits(CompletedGardenTutorial))
        return paths::kGarden;
    return paths::kHome;
}

} // namespace

void requestFirstScreen(const game::GameServices& game) {
    zm::ZMContentStack& stack = game.mainStack;
    if (game.platform.tvOS)
        return stack.pushContentAndStartWithLoading(paths::kTvHome);

    // The splash covers the loading content, which therefore leaves in the pop that takes the splash.
    stack.pushContentAndStartWithConfigurableLoading(
        {.callback = [&stack] { stack.popContent(); },
         .loadingY = (game.screen.centerY + game.screen.screenBottom) / 2},
        firstScreenPath(game.tutorial));
    stack.pushContentAndStart(paths::kSplash);
}

} // namespace mw::app
