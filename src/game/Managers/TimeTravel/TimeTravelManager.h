#pragma once

#include "base/Signal.h"

namespace mw::zm {
struct StorageServices;
}

namespace mw::game {

/// Finds out when the game starts or resumes to a clock that is earlier than it was at the last suspend. It
/// only informs: the garden starts its countdowns again by itself, and the video allowance waits the longer.
class TimeTravelManager {
public:
    /// Compares at every resume. The comparison for the start is `compareWithLastSuspend`, so that whoever
    /// tells the player can listen first.
    explicit TimeTravelManager(const zm::StorageServices& services);

    void compareWithLastSuspend();

    /// The clock is earlier than at the last suspend.
    Signal<> onClockWentBack;

private:
    const zm::StorageServices& services_;
    Subscription systemEvents_;
};

} // namespace mw::game
