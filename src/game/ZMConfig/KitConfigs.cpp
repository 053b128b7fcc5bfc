/*
 * Fills in sample achievements and two high score categories as plain values. Both functions build
 * a new config on each call and read nothing from outside but the two event names in the header.
 * The achievements show three forms: conditions listed together, conditions in sequential steps,
 * and a loop for entries that differ only in their number.
 */
#include "game/ZMConfig/KitConfigs.h"

namespace mw::game {

zm::ZMAchievementsManagerConfig achievementsManagerConfig() {
    // The goal is the caller's; persists is false unless asked for, as the first achievement does
    // for one of its two conditions.
    const auto sumOf = [](double goal, bool persists = false) {
        return zm::AchievementCondition{goal, true, persists};
    };
    const auto info = [](const std::string& number, int difficulty = 3) {
        return zm::Achievement::Info{.titleLabel = "ACHIEVEMENT #" + number, .difficulty = difficulty};
    };

    zm::ZMAchievementsManagerConfig config{.achievementsBufferSize = 3};
    config.achievements = {
        {.id = "myAchievementId1",
         .conditions = {{kAchievementEvent, sumOf(5, true)}, {kAchievementEvent2, sumOf(5)}},
         .info = info("1 FIX")},
        {.conditions = {{kAchievementEvent, sumOf(2)}, {kAchievementEvent2, sumOf(1)}}, .info = info("2", 2)},
        {.id = "myAchievementId3",
         .sequentialConditions = {{{kAchievementEvent, sumOf(2)}}, {{kAchievementEvent2, sumOf(1)}}},
         .info = info("3")},
    };
    // Adds "myAchievementId4" to "myAchievementId8", each with a goal of 1 on the first event and
    // the default difficulty of 3.
    for (const std::string number : {"4", "5", "6", "7", "8"})
        config.achievements.push_back({.id = "myAchievementId" + number,
                                       .conditions = {{kAchievementEvent, sumOf(1)}},
                                       .info = info(number)});
    return config;
}

zm::ZMHighScoresManagerConfig highScoresManagerConfig() {
    return {.categories = {
                {"kHighScoreCategoryClassic", {.leaderboard = "kLeaderboardClassicHighScores"}},
                {"kHighScoreCategoryTimeAttack", {.leaderboard = "kLeaderboardTimeAttackHighScores"}}}};
}

} // namespace mw::game
