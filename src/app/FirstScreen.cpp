#include "app/FirstScreen.h"

#include "app/Assembly.h"
#include "game/GameServices.h"
#include "zmlibrary/stage/ZMContentStack.h"

namespace mw::app {
namespace {

constexpr std::string_view kSplash = "Screens.ContentLoading.ContentLoading";
constexpr std::string_view kHome = "Screens.ContentHome.ContentHome";
constexpr std::string_view kGarden = "Screens.ContentGarden.ContentGarden";
constexpr std::string_view kWardrobe = "Screens.ContentCharacterCustomization.ContentCharacterCustomization";
constexpr std::string_view kTelevisionHome = "ScreensAppleTV.ContentHome.ContentHome";

} // namespace

std::string_view firstScreenPath(const TutorialProgress& tutorial) {
    if (tutorial.active && !tutorial.completedCharacterTutorial)
        return kWardrobe;
    if (tutorial.active && tutorial.startedGardenTutorial && !tutorial.completedGardenTutorial)
        return kGarden;
    return kHome;
}

void requestFirstScreen(Assembly& parts) {
    const auto& game = parts.get<game::GameServices>();
    zm::ZMContentStack& stack = game.mainStack;
    if (game.platform.tvOS)
        return stack.pushContentAndStartWithLoading(kTelevisionHome);

    // The splash covers the loading content, which therefore leaves in the pop that takes the splash.
    stack.pushContentAndStartWithConfigurableLoading(
        {.callback = [&stack] { stack.popContent(); },
         .loadingY = (game.screen.centerY + game.screen.screenBottom) / 2},
        firstScreenPath(TutorialProgress{}));
    stack.pushContentAndStart(kSplash);
}

} // namespace mw::app
