#pragma once

#include "zmlibrary/kits/SavedPlace.h"

#include <memory>
#include <optional>
#include <vector>

namespace mw::zm {

/// A game's levels in order, each with a lock, and the current one. Positions count from 1.
/// Every change is written at once.
class ZMGameLevelsManager {
public:
    struct Level {
        /// Of two with one name the later is found.
        std::string name;
        /// The saved lock wins over the one that is given.
        bool locked = false;
        /// An object of the game's own fields, saved with the level by `commit`. It may be left out, and is
        /// replaced by what has been saved.
        std::shared_ptr<Json> savedInfos;

        // Filled in by the manager.
        int index = 0;
        std::optional<int> previousIndex, nextIndex;
    };

    struct Params {
        std::vector<Level> levels;
        int initialLevel = 1;
        std::string key = "ZMGameLevelsManager";
        /// A document to use in place of the settings.
        std::string saveFilename;
    };

    ZMGameLevelsManager(const StorageServices& services, Params params);

    /// Each is null where there is no such level.
    [[nodiscard]] const Level* getLevel() const { return getLevelForIndex(currentLevel_); }
    [[nodiscard]] const Level* getLevelForIndex(int index) const;
    [[nodiscard]] const Level* getLevelForName(std::string_view name) const {
        return getLevelForIndex(levelIndexByName(name).value_or(0));
    }
    [[nodiscard]] std::optional<int> levelIndexByName(std::string_view name) const;

    /// Looks at neither bounds nor locks. An unknown name is an error.
    void setLevel(int index);
    void setLevel(std::string_view name);
    /// False at either end, and before a locked level unless it may be unlocked.
    bool goToNextLevel(bool unlock = false) { return goTo(currentLevel_ + 1, unlock); }
    bool goToPreviousLevel(bool unlock = false) { return goTo(currentLevel_ - 1, unlock); }

    /// An unknown level is ignored.
    void setLevelLockedByIndex(int index, bool locked);
    void setLevelLockedByName(std::string_view name, bool locked) {
        setLevelLockedByIndex(levelIndexByName(name).value_or(0), locked);
    }

    bool commit() const;

private:
    bool goTo(int index, bool unlock);

    const StorageServices& services_;
    SavedPlace place_;
    std::vector<Level> levels_;
    int currentLevel_;
};

} // namespace mw::zm
