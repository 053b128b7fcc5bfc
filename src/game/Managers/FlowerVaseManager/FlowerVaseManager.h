/// Owns the garden's vases, which run for as long as the game does, whatever screen is shown.
#pragma once

#include "game/Managers/FlowerVaseManager/FlowerVase.h"

#include <list>

namespace mw::game {

class FlowerVaseManager {
public:
    /// Pays whatever fell due while the game was closed, and says so through `events`, which therefore come
    /// from outside and must outlive it.
    FlowerVaseManager(const zm::StorageServices& services, EnergyManager& energy, VaseEvents& events);

    /// Ids count from 1. Null when there is no such vase.
    [[nodiscard]] FlowerVase* getFlowerVase(int id);
    /// Whole seconds until the next energy; absent while no vase is counting.
    [[nodiscard]] std::optional<Seconds> timeToNextReward() const;

    /// What every vase announces.
    [[nodiscard]] VaseEvents& events() const { return events_; }

private:
    VaseEvents& events_;
    FlowerTable flowers_;
    std::list<FlowerVase> vases_;
};

} // namespace mw::game
