/// The game as it is built on the library.
#pragma once

#include "app/StartUp.h"
#include "base/Signal.h"
#include "game/Character/Characters.h"
#include "game/Configs/GameDB.h"
#include "game/GameServices.h"
#include "game/Managers/EquipmentShopManager/EquipmentShopManager.h"
#include "game/Managers/FlowerVaseManager/FlowerVaseManager.h"
#include "game/Managers/FlowerVaseManager/VaseEvents.h"
#include "game/Managers/MagicBook/MagicBookManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Managers/TimeTravel/TimeTravelManager.h"
#include "game/Screens/Common/TutorialStatus.h"
#include "game/ZMNtvOS.h"

#include <memory>

namespace mw::zm {
class ZMFBService;
}

namespace mw::app {

class SaveNotices;

/// The game's long-lived parts, built on the library's services, and the services that its screens are built
/// with, gathered from them. The members are the steps in their order, as in `Library`, and go in the reverse
/// order.
class GameParts {
public:
    GameParts(const zm::LibraryServices& library, StartUp& run);
    GameParts(const GameParts&) = delete;
    GameParts& operator=(const GameParts&) = delete;
    ~GameParts();

    [[nodiscard]] const game::GameServices& services() const { return services_; }

private:
    /// The stage holds them, from the bottom up; the game keeps references.
    struct DisplayLayers {
        std::shared_ptr<game::MainStack> main;
        std::shared_ptr<zm::ZMContentStack> banner;
        std::shared_ptr<zm::ZMContentStack> popup;
    };

    struct SuspendHooks {
        Subscription notifications;
        Subscription database;
    };

    [[nodiscard]] static DisplayLayers buildDisplayLayers(const zm::LibraryServices& services);
    [[nodiscard]] static SuspendHooks hookSuspension(const game::GameServices& services);

    Ran device_;
    game::GameDB story_;
    game::Characters characters_;
    game::EquipmentShopManager equipmentShop_;
    Ran sounds_;
    /// Logs in to the social network again, if the player was logged in at the end of the last run.
    std::unique_ptr<zm::ZMFBService> socialSession_;
    DisplayLayers layers_;
    game::MagicBookManager magicBook_;
    /// The energy, and the vase that pays it; the vase catches up with the time that the game was closed.
    game::EnergyManager energy_;
    game::VaseEvents vaseEvents_;
    game::FlowerVaseManager flowerVases_;
    game::ZMNtvOS tv_;
    game::TutorialStatus tutorialStatus_;
    game::GameServices services_;
    /// Makes every screen, popup and banner known under its module path.
    Ran screens_;
    /// For the notice that the clock was set back.
    game::TimeTravelManager clockWatch_;
    /// Opens that notice on the popups.
    Subscription clockNotice_;
    /// Lays the guided tutorial over everything, and takes it up where it was left.
    Ran tutorial_;
    Ran firstScreen_;
    /// Schedules the notifications at every suspend, and then closes the story database until the game
    /// resumes.
    SuspendHooks suspension_;
    std::unique_ptr<SaveNotices> saveNotices_;
};

} // namespace mw::app
