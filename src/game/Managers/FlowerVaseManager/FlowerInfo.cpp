/*
 * Builds the table of flowers, at present the marigold alone, from fixed timings and two tuned
 * values that are checked before use.
 */
#include "game/Managers/FlowerVaseManager/FlowerInfo.h"

#include "base/Json.h"
#include "zmlibrary/storage/ZMTagsManager.h"

namespace mw::game {
namespace {

// The constants' reader does not look into nested tables, so unusable tuning is caught here.
constexpr Seconds kFallbackCycle = 20min;
constexpr int kFallbackReward = 2;

FlowerInfo marigold(const Json& tuning) {
    // A missing value becomes 0, which fails the test below just as any cycle under a second does,
    // and gives 20 minutes.
    const Seconds cycle(numberAt(tuning, "secondsToProduce").value_or(0));
    const int reward = intAt(tuning, "energyReward").value_or(-1);
    return {
        .secondsToGrow = 10s,
        .secondsToProduce = cycle >= 1s ? cycle : kFallbackCycle,
        .cares = {{Care::Fondle,
                   {.secondsInterval = 9min, .progressIncrement = 0.02, .secondsToComplete = 3s}},
                  {Care::Water,
                   {.secondsInterval = 18min, .progressIncrement = 0.02, .secondsToComplete = 2s}}},
        .energyReward = reward >= 0 ? reward : kFallbackReward,
    };
}

} // namespace

FlowerTable flowerTable(zm::ZMTagsManager& tags) {
    const zm::TagsTable plants = tags.getTable("plantConfig");
    return {{std::string(kFlowerMarigold), marigold(plants["flowerMarigold"])}};
}

} // namespace mw::game
