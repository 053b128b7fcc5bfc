/*
 * Holds a fixed list of levels, and writes the current position and all the level records together
 * after each change. The constructor joins saved records to the given levels and numbers them; the
 * setters and `goTo` then change memory first and end in `commit`. What the game alters in a
 * level's `savedInfos` is written by the next commit, whatever caused it.
 */
#include "zmlibrary/kits/levels/ZMGameLevelsManager.h"

#include "base/Json.h"

namespace mw::zm {

ZMGameLevelsManager::ZMGameLevelsManager(const StorageServices& services, Params params)
    : services_(services), place_{std::move(params.key), std::move(params.saveFilename)},
      levels_(std::move(params.levels)) {
    const Json saved = place_.read(services);
    currentLevel_ = intAt(saved, "currentLevel").value_or(params.initialLevel);

    const Json& savedLevels = member(saved, "levels");
    for (std::size_t at = 0; at < levels_.size(); ++at) {
        Level& level = levels_[at];
        // Records are matched by place, not by name, so a level inserted in the middle takes over
        // the record of the one that stood there. The object made below is a new one, so a pointer
        // given in the params sees no later change.
        const bool wasSaved =
            savedLevels.is_array() && at < savedLevels.size() && savedLevels[at].is_object();
        level.savedInfos = std::make_shared<Json>(wasSaved           ? savedLevels[at]
                                                  : level.savedInfos ? *level.savedInfos
                                                                     : Json::object());
        level.locked = boolAt(*level.savedInfos, "locked").value_or(level.locked);
        level.index = static_cast<int>(at) + 1;
        level.previousIndex = at > 0 ? std::optional(level.index - 1) : std::nullopt;
        level.nextIndex = at + 1 < levels_.size() ? std::optional(level.index + 1) : std::nullopt;
    }
    commit();
}

const ZMGameLevelsManager::Level* ZMGameLevelsManager::getLevelForIndex(int index) const {
    // Index 0 is never a level; the header passes it for unknown names.
    return index >= 1 && index <= std::ssize(levels_) ? &levels_[index - 1] : nullptr;
}

std::optional<int> ZMGameLevelsManager::levelIndexByName(std::string_view name) const {
    // An empty name matches nothing, so unnamed levels are reached by index alone.
    const auto found = std::find_if(levels_.rbegin(), levels_.rend(), [name](const Level& level) {
        return !name.empty() && level.name == name;
    });
    return found == levels_.rend() ? std::nullopt : std::optional(found->index);
}

void ZMGameLevelsManager::setLevel(int index) {
    currentLevel_ = index;
    commit();
}

void ZMGameLevelsManager::setLevel(std::string_view name) {
    const std::optional<int> index = levelIndexByName(name);
    if (!index)
        throw Error("ERROR : ZMGameLevelsManager : setLevel - number expected got nil instead.");
    setLevel(*index);
}

bool ZMGameLevelsManager::goTo(int index, bool unlock) {
    const Level* const target = getLevelForIndex(index);
    if (!target || (target->locked && !unlock))
        return false;
    // Changes nothing for an open level. `setLevel` then writes the lock and the new position in
    // one go.
    levels_[index - 1].locked = false;
    setLevel(index);
    return true;
}

void ZMGameLevelsManager::setLevelLockedByIndex(int index, bool locked) {
    if (!getLevelForIndex(index))
        return;
    levels_[index - 1].locked = locked;
    commit();
}

bool ZMGameLevelsManager::commit() const {
    Json records = Json::array();
    // The lock overwrites any "locked" field of the game's own. The constructor gave each level an
    // object, so the pointer is not null.
    for (const Level& level : levels_) {
        (*level.savedInfos)["locked"] = level.locked;
        records.push_back(*level.savedInfos);
    }
    return place_.write(services_, {{"currentLevel", currentLevel_}, {"levels", records}});
}

} // namespace mw::zm
