/// Templates for a game that starts the library's kits. This one does not.
#pragma once

#include "zmlibrary/kits/achievements/ZMAchievementsManager.h"
#include "zmlibrary/kits/scores/ZMHighScoresManager.h"

namespace mw::game {

inline constexpr const char* kAchievementEvent = "kAchievementEvent";
inline constexpr const char* kAchievementEvent2 = "kAchievementEvent2";

[[nodiscard]] zm::ZMAchievementsManagerConfig achievementsManagerConfig();
[[nodiscard]] zm::ZMHighScoresManagerConfig highScoresManagerConfig();

} // namespace mw::game
