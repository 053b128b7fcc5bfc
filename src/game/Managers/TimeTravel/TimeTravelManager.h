#pragma once

#include "base/Signal.h"

namespace mw::game {

struct GameServices;

/// Tells the player when the game starts or resumes to a clock that is earlier than it was at the last
/// suspend. It only informs: the garden starts its countdowns again by itself, and the video allowance waits
/// the longer.
class TimeTravelManager {
public:
    explicit TimeTravelManager(const GameServices& game);

private:
    Subscription systemEvents_;
};

} // namespace mw::game
