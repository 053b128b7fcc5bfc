/// The flowers that can be grown, and the cares that they ask for.
#pragma once

#include "base/Time.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace mw::zm {
class ZMTagsManager;
}

namespace mw::game {

enum class Care { Water, Fondle };

/// When both are needed, the plant asks for the first.
inline constexpr std::array kCares{Care::Water, Care::Fondle};

/// The name that a care's lock and countdown are saved under.
[[nodiscard]] constexpr std::string_view toText(Care care) {
    return care == Care::Water ? "Water" : "Fondle";
}

struct CareInfo {
    /// From its completion until it is needed again.
    Seconds secondsInterval{};
    /// The share of the growth, or of a production cycle, that it saves.
    double progressIncrement = 0;
    /// Of input, in one go or in several.
    Seconds secondsToComplete{};
};

struct FlowerInfo {
    Seconds secondsToGrow{};
    Seconds secondsToProduce{};
    std::map<Care, CareInfo> cares;
    /// For each production cycle.
    int energyReward = 0;
};

using FlowerTable = std::map<std::string, FlowerInfo, std::less<>>;

inline constexpr std::string_view kFlowerMarigold = "FlowerMarigold";

/// With the remote tuning as it is at this moment.
[[nodiscard]] FlowerTable flowerTable(zm::ZMTagsManager& tags);

} // namespace mw::game
