#pragma once

#include "zmlibrary/kits/levels/ZMProgressionsModule.h"
#include "zmlibrary/storage/StorageServices.h"

namespace mw::zm {

class Database;

/// Where a track stands. It is also the payload of "ZMExperienceLevelChanged".
struct ExperienceState {
    int level = 0;
    /// Gathered within that level.
    double experience = 0;
};

struct ExperienceChange : ExperienceState {
    double experienceForNextLevel = 0;
};

/// Keeps the tracks, by their ids.
struct ExperienceStore {
    /// A track that is not there yet starts as `initial`.
    std::function<ExperienceState(const std::string& id, ExperienceState initial)> load;
    std::function<void(const std::string& id, ExperienceState state)> save;
};

/// In the settings, under the track's id.
[[nodiscard]] ExperienceStore ZMExperienceManagerFilePersistent(ZMSettingsFile& settings);
/// As rows of the table "ZMExperienceSave" (`id`, `level`, `experience`), which the game's database must
/// have.
[[nodiscard]] ExperienceStore createDBPersistent(Database& database);

/// One track of levels and experience, for the player or a character or a skill. Every change is saved at
/// once, and announced as {id, "ZMExperienceLevelChanged"} or {id, "ZMExperienceExperienceChanged"}.
class ZMExperienceManager {
public:
    static constexpr std::string_view kLevelChanged = "ZMExperienceLevelChanged";
    static constexpr std::string_view kExperienceChanged = "ZMExperienceExperienceChanged";

    struct Params {
        std::string id;
        ExperienceStore persistentModel;
        /// What it takes to pass a level.
        Progression experienceFunction;
        int maxLevel = 1;
        int initialLevel = 1;
        /// With it, every level that is announced is also sent to analytics.
        std::string analyticsEventAction;
    };

    ZMExperienceManager(const StorageServices& services, Params params);

    [[nodiscard]] int getLevel() const { return state_.level; }
    [[nodiscard]] double getExperience() const { return state_.experience; }
    [[nodiscard]] double getExperienceForLevel(int level) const { return params_.experienceFunction(level); }
    [[nodiscard]] double getAccumulatedExperience() const;
    [[nodiscard]] int getMaxLevel() const { return params_.maxLevel; }
    [[nodiscard]] bool isMaxed() const { return state_.level >= params_.maxLevel; }

    /// Never below 0. It passes as many levels as it can; at the last it is kept without being announced.
    void setExperience(double experience);
    void increaseExperience(double amount) { setExperience(state_.experience + amount); }
    /// Settles the experience against what its level takes.
    void update(bool notify);

    /// Starts that level without experience. Going up is announced once for each level gained.
    void setLevel(int level) { changeLevel(level, 0); }
    void increaseLevel() { setLevel(state_.level + 1); }
    void reset() { setLevel(params_.initialLevel); }

private:
    void changeLevel(int level, double experience);

    const StorageServices& services_;
    Params params_;
    ExperienceState state_;
};

} // namespace mw::zm
