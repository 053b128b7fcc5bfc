#include "game/Managers/TimeTravel/TimeTravelManager.h"

#include "base/Json.h"
#include "engine/system/EventBus.h"
#include "engine/time/WallClock.h"
#include "game/GameServices.h"
#include "game/Screens/Routes.h"
#include "zmlibrary/stage/ZMContentStack.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

namespace mw::game {
namespace {

constexpr std::string_view kLastSavedTime = "kLastSavedTime";

void tellIfTheClockWentBack(const GameServices& game) {
    if (game.settings.read(kLastSavedTime, 0.0) > game.engine.wallClock().epochSeconds())
        game.popupStack.pushContentAndStart(paths::kPopupTimeTravel);
}

} // namespace

TimeTravelManager::TimeTravelManager(const GameServices& game)
    : systemEvents_(game.engine.events().listen<SystemEvent>([&game](const SystemEvent& event) {
          // A clock set wrong is not remembered: the next one to compare with it would be told nothing.
          const auto now = calendarSeconds(game.engine.wallClock().now());
          if (event.type == SystemEvent::Type::Suspend && now)
              game.settings.write(kLastSavedTime, Json(static_cast<std::int64_t>(*now)));
          else if (event.type == SystemEvent::Type::Resume)
              tellIfTheClockWentBack(game);
      })) {
    // The game may have been closed while the clock was ahead, and the garden has had to start again since.
    tellIfTheClockWentBack(game);
}

} // namespace mw::game
