/// The notifications that call the player back.
#pragma once

#include <functional>

namespace mw::zm {
class ZMContentStack;
struct LibraryServices;
} // namespace mw::zm

namespace mw::game {

class EnergyManager;
class FlowerVaseManager;
class GameDB;

namespace LocalNotificationScheduler {

/// Replaces every pending notification with a fresh set: the reminders, at the tuned hour nearest to now, and
/// the notice of the garden's next reward. For every suspend, while the story database is still open.
void schedule(const zm::LibraryServices& services, const GameDB& gameDB,
              const FlowerVaseManager& flowerVases);

/// Asks the player for leave to notify, on `popups`, if the energy manager finds it due. `callback` runs at
/// once when it is not, and otherwise once the player has answered with a button.
void offerLocalNotifications(EnergyManager& energy, zm::ZMContentStack& popups,
                             std::function<void()> callback = {});

} // namespace LocalNotificationScheduler
} // namespace mw::game
