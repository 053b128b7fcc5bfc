/// The notifications that call the player back.
#pragma once

namespace mw::zm {
struct LibraryServices;
} // namespace mw::zm

namespace mw::game {

class FlowerVaseManager;
class GameDB;

namespace LocalNotificationScheduler {

/// Replaces every pending notification with a fresh set: the reminders, at the tuned hour nearest to now, and
/// the notice of the garden's next reward. For every suspend, while the story database is still open.
void schedule(const zm::LibraryServices& services, const GameDB& gameDB,
              const FlowerVaseManager& flowerVases);

} // namespace LocalNotificationScheduler
} // namespace mw::game
