#include "app/Game.h"

#include "app/FirstScreen.h"
#include "app/GameSteps.h"
#include "app/LibrarySteps.h"
#include "app/SaveNotices.h"
#include "game/GameServices.h"
#include "game/Screens/MainStack.h"

#include <fmt/core.h>

namespace mw::app {
namespace {

struct Step {
    /// The game goes on without an optional step that fails.
    enum class Need { Essential, Optional };

    std::string_view name;
    void (*run)(Assembly&);
    Need need = Need::Essential;
};

/// The order matters three times over: a step uses what those above it made, system events reach listeners
/// in the order they registered, and display layers lie in the order they were made.
constexpr Step kStartUp[] = {
    {"error log", logErrors},
    {"core", startCore},
    {"tag manager", provideTagManager, Step::Need::Optional},
    {"storage", startStorage},
    {"stage", startStage},
    {"toolkit", startToolkit},
    {"debug aids", startDebugAids},
    {"analytics", startAnalytics},
    {"early errors", reportEarlyErrors},
    {"ads and shop", startMonetisation},
    {"services", startServices},
    {"old modules", provideOldModules},
    {"display wrapper", startDisplayWrapper, Step::Need::Optional},
    {"minimum version", checkMinimumVersion, Step::Need::Optional},

    {"device", prepareDevice},
    {"story database", openStory},
    {"wardrobe", openWardrobe},
    {"sounds", loadSounds, Step::Need::Optional},
    {"social session", startSocialSession, Step::Need::Optional},
    {"display layers", buildDisplayLayers},
    {"magic book", openMagicBook},
    {"garden", startGarden},
    {"game services", gatherGameServices},
    {"screens", provideScreens},
    {"clock watch", watchClock},
    {"tutorial", startTutorial},
    {"first screen", requestFirstScreen},
    {"suspend hook", hookSuspension},
    {"save notices", showSaveTroubles, Step::Need::Optional},
};

} // namespace

Game::Game(Engine& engine) : parts_(engine) {
    for (const Step& step : kStartUp) {
        try {
            step.run(parts_);
        } catch (const std::exception& error) {
            const std::string message =
                fmt::format("The start-up step '{}' failed: {}", step.name, error.what());
            if (step.need == Step::Need::Essential)
                throw Error(message);
            engine.diagnostics().reportError(message);
        }
    }
}

StackPaths Game::stacks() const {
    const auto& game = parts_.get<game::GameServices>();
    return {
        .main = game.mainStack.paths(), .popup = game.popupStack.paths(), .banner = game.bannerStack.paths()};
}

} // namespace mw::app
