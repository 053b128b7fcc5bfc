#pragma once

#include "zmlibrary/kits/achievements/Achievement.h"
#include "zmlibrary/storage/StorageServices.h"

namespace mw::zm {

/// Sent on the engine's event bus.
struct AchievementsEvent {
    enum class Phase { Completed, LevelUp };

    Phase phase = Phase::Completed;
    /// All that one report completed.
    std::vector<const Achievement*> achievements;
    /// Whether the game service should show its own banner.
    bool showBanner = true;
};

struct ZMAchievementsManagerConfig {
    std::vector<Achievement> achievements;
    /// How many are in play at once, and one at the least. Without it none ever is.
    std::optional<int> achievementsBufferSize;
    std::string currentLevelKey = "ZMAchievementsManagerCurrentLevel";
    std::string json = "ZMAchievementsManagerFile.json";
};

/// Keeps the progress of a game's achievements. They come in levels, and only the first few open ones of the
/// current level are in play. The game decides when to bring in the next and when to go up a level.
///
/// The progress is written at the start, at a reset, on suspend and exit, and by `save`.
class ZMAchievementsManager {
public:
    using List = std::vector<Achievement*>;

    ZMAchievementsManager(const StorageServices& services, ZMAchievementsManagerConfig config);

    bool save() const;
    /// Clears the progress that does not persist.
    void clean();
    /// Forgets all progress, and goes back to level 0.
    void reset();

    /// Reports what the player did to the achievements in play.
    void postEvent(std::string_view event, double value);
    /// Announces it, even if it was complete before.
    void forceCompleteAchievement(Achievement& achievement) { complete({&achievement}); }

    [[nodiscard]] int getCurrentLevel() const;
    void setCurrentLevel(int level);
    /// Goes up one level if this one has achievements and all of them are complete.
    void updateLevel();
    /// The highest that an achievement has.
    [[nodiscard]] int totalLevels() const;
    [[nodiscard]] List getAchievementsForLevel(int level);

    /// Those in play. Completed ones stay until the list is made again.
    const List& getCurrentAchievements(bool reload = false);
    [[nodiscard]] List getCurrentCompletedAchievements();
    void updateCurrentAchievements() { getCurrentAchievements(true); }

    void setShowBanner(bool show) { showBanner_ = show; }

private:
    void complete(const List& achievements);

    const StorageServices& services_;
    ZMAchievementsManagerConfig config_;
    std::optional<List> current_;
    bool showBanner_ = true;
    Subscription saving_;
};

} // namespace mw::zm
