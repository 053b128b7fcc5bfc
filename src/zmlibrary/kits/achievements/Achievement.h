/// What a game awards, and how far the player has come towards it.
#pragma once

#include "base/JsonFwd.h"
#include "engine/system/Translator.h"
#include "zmlibrary/style/ImageStyles.h"

#include <map>

namespace mw::zm {

struct AchievementCondition {
    enum class Eval { Equal, NotEqual, Greater, GreaterOrEqual, Lower, LowerOrEqual };

    /// The goal.
    double value = 0;
    /// The reported values are added up; otherwise only the latest counts.
    bool cumulative = false;
    /// The progress outlasts a restart.
    bool persists = false;
    Eval evalFunc = Eval::GreaterOrEqual;
};

struct ConditionProgress {
    /// The running sum. A cleared condition has one of 0 even if it does not add up, and it is read before
    /// the latest value, so such a condition shows no progress until it is met again.
    std::optional<double> accumulatedValue;
    double lastValue = 0;
    bool completed = false;
};

/// Both by event name.
using AchievementConditions = std::map<std::string, AchievementCondition, std::less<>>;
using ConditionsProgress = std::map<std::string, ConditionProgress, std::less<>>;

struct AchievementProgress {
    bool completed = false;
    /// It has been in play at least once.
    bool open = false;
    ConditionsProgress conditions;
    std::vector<ConditionsProgress> sequentialConditions;

    /// Whatever is missing or malformed reads as no progress.
    [[nodiscard]] static AchievementProgress fromJson(const Json& record);
    [[nodiscard]] Json toJson() const;
};

struct Achievement {
    /// What the banner shows; the texts are localisation keys, and whatever is empty is left out.
    struct Info {
        std::string titleLabel;
        TranslateOptions titleOptions;
        std::string descriptionLabel;
        TranslateOptions descriptionOptions;
        std::optional<ImageParams> image;
        int difficulty = 0;
    };

    /// Its place in the list, from 1, when empty.
    std::string id;
    int level = 0;
    /// All must be met.
    AchievementConditions conditions;
    /// Steps; one advances only while every earlier one is complete.
    std::vector<AchievementConditions> sequentialConditions;
    Info info;
    /// At the platform's game service.
    std::string achievementID;
    /// Kept by the manager.
    AchievementProgress savedInfo;

    [[nodiscard]] bool listensTo(std::string_view event) const;
    /// Takes in a report, and answers whether every condition is now met.
    bool update(std::string_view event, double value);
    /// Clears the progress that does not persist.
    void clean();

    /// From 0 upwards; an overshot goal gives more than 100.
    [[nodiscard]] double getAchievementCompletePercent() const { return percent(false); }
    [[nodiscard]] double getPersistAchievementCompletePercent() const { return percent(true); }

private:
    [[nodiscard]] double percent(bool persistingOnly) const;
};

[[nodiscard]] double getConditionCompletePercent(const AchievementCondition& condition,
                                                 const ConditionProgress& progress);
/// Each is the mean of its parts.
[[nodiscard]] double getConditionsCompletePercent(const AchievementConditions& conditions,
                                                  const ConditionsProgress& progress,
                                                  bool persistingOnly = false);
[[nodiscard]] double getSequentialConditionsCompletePercent(const std::vector<AchievementConditions>& steps,
                                                            const std::vector<ConditionsProgress>& progress,
                                                            bool persistingOnly = false);

} // namespace mw::zm
