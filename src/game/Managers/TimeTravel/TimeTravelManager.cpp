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

} // namespace

TimeTravelManager::TimeTravelManager(const GameServices& game)
    : systemEvents_(game.engine.events().listen<SystemEvent>([&game](const SystemEvent& event) {
          const double now = game.engine.wallClock().epochSeconds();
          if (event.type == SystemEvent::Type::Suspend)
              game.settings.write(kLastSavedTime, Json(static_cast<std::int64_t>(now)));
          else if (event.type == SystemEvent::Type::Resume && game.settings.read(kLastSavedTime, 0.0) > now)
              game.popupStack.pushContentAndStart(paths::kPopupTimeTravel);
      })) {}

} // namespace mw::game
