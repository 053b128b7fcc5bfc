/*
 * Pairs a reward type with its credit's name and the cap that the tags give at the time of the
 * call; a type without a case throws.
 */
#include "game/Managers/Reward/RewardsConfig.h"

#include "base/Error.h"
#include "game/ZMConfig/Products.h"
#include "zmlibrary/storage/ZMTagsManager.h"

namespace mw::game {

RewardConfig rewardsConfig(RewardType type, zm::ZMTagsManager& tags) {
    switch (type) {
    case RewardType::Energy:
        return {kCreditEnergy, tags.getTable("energyConfig").integer("maxPlantRewards")};
    }
    throw Error("ERROR : RewardsConfig : unknown reward type");
}

} // namespace mw::game
