#pragma once

#include "zmlibrary/storage/StorageServices.h"

#include <map>

namespace mw::zm {

class ZMPlayerLevelManager;

/// Sent on the engine's event bus: one for each level passed, then one for the rest of the gain.
struct PlayerLevelEvent {
    enum class Phase { LevelIncrease, ExperienceIncrease };

    Phase phase = Phase::LevelIncrease;
    const ZMPlayerLevelManager* target = nullptr;
    int currentLevel = 0;
    double currentExperience = 0;
    /// The threshold of the next level.
    double experienceToLevelUp = 0;
    double currentExperienceDelta = 0;
    double experienceDeltaToLevelUp = 0;
    /// The part of the gain beyond the last level passed; 0 for a level increase.
    double increasedExperience = 0;
};

/// How the step from one level's threshold to the next follows from the step before it.
struct ExperienceProgression {
    enum class Type { Geometric, Linear, Constant, Tabled };

    Type type = Type::Geometric;
    /// The factor, the increase, or the step itself.
    double base = 1.32;
    /// Caps a geometric or linear step.
    std::optional<double> ceiling;
    /// The step that leads to each level; one that it lacks repeats the step before.
    std::map<int, double> progressionTable;
};

/// The player's level and total experience, kept in the settings and written at every change.
/// A threshold, once worked out, is stored and stays as it is whatever becomes of the progression.
class ZMPlayerLevelManager {
public:
    struct Params {
        std::string key = "ZMPlayerLevelManager";
        int initialLevel = 1;
        int minLevel = 0;
        std::optional<int> maxLevel;
        /// The thresholds of the initial level and of the next.
        double initialExperience = 0;
        double initialExperienceToLevelUp = 1500;
        ExperienceProgression experienceProgression;
    };

    struct Record {
        int currentLevel = 0;
        double currentExperience = 0;
        /// Gained since this level was reached, and needed in all to pass it.
        double currentExperienceDelta = 0;
        double experienceDeltaToLevelUp = 0;
        std::map<int, double> experienceForLevel;
    };

    ZMPlayerLevelManager(const StorageServices& services, Params params);

    [[nodiscard]] int getLevel() const { return record_.currentLevel; }
    [[nodiscard]] bool isMaxed() const { return params_.maxLevel && getLevel() >= *params_.maxLevel; }
    /// Silently, leaving the experience alone. A level out of range is ignored.
    void setLevel(int level);
    /// Also sets the experience to the new level's threshold.
    void increaseLevel();

    /// The total at which a level is reached; for one below the initial level, that level's.
    double getExperienceForLevel(int level);
    double getExperienceToLevelUp() { return getExperienceForLevel(getLevel() + 1); }
    [[nodiscard]] double getExperienceDeltaToLevelUp() const { return record_.experienceDeltaToLevelUp; }
    [[nodiscard]] double getCurrentExperience() const { return record_.currentExperience; }
    [[nodiscard]] double getExperienceDelta() const { return record_.currentExperienceDelta; }

    /// `experienceDelta` is what to announce as the gain when no level is passed.
    void setCurrentExperience(double experience, double experienceDelta = 0);
    /// A negative amount is ignored.
    void increaseExperience(double amount);

    /// Silently starts afresh, and answers what was there.
    Record reset();

private:
    [[nodiscard]] bool allows(int level) const {
        return level >= params_.minLevel && level <= params_.maxLevel.value_or(level);
    }
    [[nodiscard]] Record newRecord() const;
    void save() const;
    void announce(PlayerLevelEvent::Phase phase, double increasedExperience = 0);

    const StorageServices& services_;
    Params params_;
    Record record_;
};

} // namespace mw::zm
