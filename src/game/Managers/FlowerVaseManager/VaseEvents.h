/// What a vase tells the screens. It never calls them.
#pragma once

#include "base/Signal.h"

#include <optional>

namespace mw::game {

/// What there is to see of a vase. The number is the stage: 0 a seed, 1 a sprout, 2 the grown plant.
enum class DisplayState {
    Available,
    Planted,
    Growing,
    Producing,
    Watering0,
    Watering1,
    Watering2,
    Petting1,
    Petting2,
    Dry1,
    Dry2,
    Sad1,
    Sad2,
    /// The moments of growing into stage 1 and stage 2.
    Sprouting,
    SproutingAdult,
};

struct VaseUpdate {
    int id = 0;
    /// Absent when only time has passed, which is announced several times a tick.
    std::optional<DisplayState> state{};
};

struct VaseReward {
    int id = 0;
    /// The cap cut the grant, perhaps to nothing.
    bool energyAboveMax = false;
};

/// What every vase announces, in one place, so that a screen can hear all of them or pick the one it shows.
struct VaseEvents {
    Signal<const VaseUpdate&> onUpdate;
    /// After each payment of energy.
    Signal<const VaseReward&> onReward;
};

} // namespace mw::game
