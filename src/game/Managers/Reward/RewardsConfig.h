/// Which credit holds each kind of reward, and how far rewards may fill it.
#pragma once

#include <string_view>

namespace mw::zm {
class ZMTagsManager;
}

namespace mw::game {

enum class RewardType { Energy };

struct RewardConfig {
    std::string_view creditName;
    int max = 0;
};

/// By the constants as they are at this moment.
[[nodiscard]] RewardConfig rewardsConfig(RewardType type, zm::ZMTagsManager& tags);

} // namespace mw::game
