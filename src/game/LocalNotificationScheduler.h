/// The notifications that call the player back.
#pragma once

#include <functional>

namespace mw::game {

struct GameServices;

namespace LocalNotificationScheduler {

/// Replaces every pending notification with a fresh set: the reminders, at the tuned hour nearest to now, and
/// the notice of the garden's next reward. For every suspend, while the story database is still open.
void schedule(const GameServices& game);

/// Asks the player for leave to notify, if the energy manager finds it due. `callback` runs at once when it
/// is not, and otherwise once the player has answered with a button.
void offerLocalNotifications(const GameServices& game, std::function<void()> callback = {});

} // namespace LocalNotificationScheduler
} // namespace mw::game
