#include "app/FirstScreen.h"

#include "app/Assembly.h"
#include "game/GameServices.h"
#include "game/Screens/MainStack.h"
#include "game/Screens/Routes.h"

namespace mw::app {

namespace paths = game::paths;

std::string_view firstScreenPath(const TutorialProgress& tutorial) {
    if (tutorial.active && !tutorial.completedCharacterTutorial)
        return paths::kWardrobe;
    if (tutorial.active && tutorial.startedGardenTutorial && !tutorial.completedGardenTutorial)
        return paths::kGarden;
    return paths::kHome;
}

void requestFirstScreen(Assembly& parts) {
    const auto& game = parts.get<game::GameServices>();
    zm::ZMContentStack& stack = game.mainStack;
    if (game.platform.tvOS)
        return stack.pushContentAndStartWithLoading(paths::kTvHome);

    // The splash covers the loading content, which therefore leaves in the pop that takes the splash.
    stack.pushContentAndStartWithConfigurableLoading(
        {.callback = [&stack] { stack.popContent(); },
         .loadingY = (game.screen.centerY + game.screen.screenBottom) / 2},
        firstScreenPath(TutorialProgress{}));
    stack.pushContentAndStart(paths::kSplash);
}

} // namespace mw::app
