#pragma once

#include "base/Signal.h"

namespace mw::game {

struct GameServices;

/// Tells the player when the game resumes to a clock that is earlier than it was at the suspend. It only
/// informs: the garden and the video allowance simply wait the longer.
class TimeTravelManager {
public:
    explicit TimeTravelManager(const GameServices& game);

private:
    Subscription systemEvents_;
};

} // namespace mw::game
