#pragma once

#include "base/Signal.h"

namespace mw::zm {
struct StorageServices;
}

namespace mw::game {

/// Finds out when the game resumes to a clock that is earlier than it was at the last suspend. It only
/// informs: the garden starts its countdowns again by itself, and the video allowance waits the longer. A
/// start compares nothing: a clock put back while the game was closed goes untold.
class TimeTravelManager {
public:
    /// Compares at every resume.
    explicit TimeTravelManager(const zm::StorageServices& services);

    /// The clock is earlier than at the last suspend.
    Signal<> onClockWentBack;

private:
    void compareWithLastSuspend();

    const zm::StorageServices& services_;
    Subscription systemEvents_;
};

} // namespace mw::game
