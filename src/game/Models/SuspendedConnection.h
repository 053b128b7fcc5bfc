#pragma once

#include "base/Signal.h"

namespace mw {
class EventBus;
}

namespace mw::zm {
class Database;
}

namespace mw::game {

/// Closes the database on every suspend and opens it again on resume, for as long as the subscription lasts.
[[nodiscard]] Subscription closeWhileSuspended(zm::Database& database, EventBus& events);

} // namespace mw::game
