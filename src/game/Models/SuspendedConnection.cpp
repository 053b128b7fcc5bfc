/*
 * Ties a database connection to the app's suspend and resume events through a single listener.
 */
#include "game/Models/SuspendedConnection.h"

#include "engine/system/EventBus.h"
#include "zmlibrary/storage/sql/Database.h"

namespace mw::game {

// The listener holds the database by reference, so the database must outlive the returned
// subscription.
Subscription closeWhileSuspended(zm::Database& database, EventBus& events) {
    return events.listen<SystemEvent>([&database](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::Suspend)
            database.closeConnection();
        else if (event.type == SystemEvent::Type::Resume)
            std::ignore = database.establishConnection(); // The next query tries again.
    });
}

} // namespace mw::game
