/*
 * Builds the vases over one flower table read at construction, starts each as soon as it is built,
 * and answers lookups and the soonest reward by scanning the list.
 */
#include "game/Managers/FlowerVaseManager/FlowerVaseManager.h"

#include <algorithm>

namespace mw::game {
namespace {

constexpr int kVaseCount = 1;

} // namespace

FlowerVaseManager::FlowerVaseManager(const zm::StorageServices& services, EnergyManager& energy,
                                     VaseEvents& events)
    : events_(events), flowers_(flowerTable(services.tags)) {
    // Every vase keeps a reference to flowers_, which is therefore filled before this loop; the
    // list never moves a started vase as it grows.
    for (int id = 1; id <= kVaseCount; ++id)
        vases_.emplace_back(services, energy, events, flowers_, id).gameObject_start();
}

FlowerVase* FlowerVaseManager::getFlowerVase(int id) {
    const auto vase = std::ranges::find(vases_, id, &FlowerVase::id);
    return vase == vases_.end() ? nullptr : &*vase;
}

std::optional<Seconds> FlowerVaseManager::timeToNextReward() const {
    std::optional<Seconds> soonest;
    for (const FlowerVase& vase : vases_)
        if (const auto remaining = vase.remainingSeconds(); remaining && (!soonest || remaining < soonest))
            soonest = remaining;
    return soonest;
}

} // namespace mw::game
