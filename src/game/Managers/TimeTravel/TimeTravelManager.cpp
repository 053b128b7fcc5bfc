/*
 * Stores the clock time at each suspend and, at resume, signals when the clock stands earlier than
 * that.
 */
#include "game/Managers/TimeTravel/TimeTravelManager.h"

#include "base/Json.h"
#include "engine/system/EventBus.h"
#include "engine/time/WallClock.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

namespace mw::game {
namespace {

constexpr std::string_view kLastSavedTime = "kLastSavedTime";

} // namespace

TimeTravelManager::TimeTravelManager(const zm::StorageServices& services)
    : services_(services),
      systemEvents_(services.engine.events().listen<SystemEvent>([this](const SystemEvent& event) {
          // A clock set wrong is not remembered: the next one to compare with it would be told nothing.
          const auto now = calendarSeconds(services_.engine.wallClock().now());
          // Without a valid time the earlier record stays in place.
          if (event.type == SystemEvent::Type::Suspend && now)
              services_.settings.write(kLastSavedTime, Json(static_cast<std::int64_t>(*now)));
          else if (event.type == SystemEvent::Type::Resume)
              compareWithLastSuspend();
      })) {}

void TimeTravelManager::compareWithLastSuspend() {
    // With nothing stored the 0 lies behind any present-day clock, so no signal is sent. Whole
    // seconds are stored, so a suspend at 1000.7 is kept as 1000 and a resume at 1000.9 stays
    // quiet, while one at 999 signals.
    if (services_.settings.read(kLastSavedTime, 0.0) > services_.engine.wallClock().epochSeconds())
        onClockWentBack.emit();
}

} // namespace mw::game
