/*
 * Keeps a track's level and experience, and turns surplus experience into levels. The constructor
 * takes the state from the chosen store, and every change goes back through the same store.
 * `update` climbs one level at a time through `changeLevel`, which saves before it notifies, and
 * then saves and announces the experience that is left. Experience counts from the start of the
 * current level, so passing a level subtracts its cost.
 */
#include "zmlibrary/kits/levels/ZMExperienceManager.h"

#include "base/Json.h"
#include "zmlibrary/core/EventHits.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/storage/sql/Table.h"

namespace mw::zm {
namespace {

struct ZMExperienceSave : Persistent {
    std::string id;
    int level = 0;
    double experience = 0;

    static constexpr std::string_view kTable = "ZMExperienceSave";
    static constexpr std::tuple kColumns{Column{"id", &ZMExperienceSave::id},
                                         Column{"level", &ZMExperienceSave::level},
                                         Column{"experience", &ZMExperienceSave::experience}};
};

/// A failure is reported by the database, and the next change tries again.
void saveRow(Database& database, const std::string& id, ExperienceState state) {
    Table<ZMExperienceSave> table(database);
    // The lookup decides whether the row is marked as already stored, so the first save of a track
    // and the later ones can share this path.
    ZMExperienceSave row{{.stored = table.find(id).has_value()}, id, state.level, state.experience};
    static_cast<void>(table.save(row));
}

} // namespace

ExperienceStore ZMExperienceManagerFilePersistent(ZMSettingsFile& settings) {
    return {.load =
                [&settings](const std::string& id, ExperienceState initial) {
                    const Json& record = settings.read(id);
                    return ExperienceState{intAt(record, "level").value_or(initial.level),
                                           numberAt(record, "experience").value_or(initial.experience)};
                },
            .save =
                [&settings](const std::string& id, ExperienceState state) {
                    settings.write(id, Json{{"level", state.level}, {"experience", state.experience}});
                }};
}

ExperienceStore createDBPersistent(Database& database) {
    return {.load =
                [&database](const std::string& id, ExperienceState initial) {
                    if (const auto row = Table<ZMExperienceSave>(database).find(id))
                        return ExperienceState{row->level, row->experience};
                    // A missing row is created on load, whereas the settings store writes nothing
                    // until the first save.
                    saveRow(database, id, initial);
                    return initial;
                },
            .save = std::bind_front(saveRow, std::ref(database))};
}

ZMExperienceManager::ZMExperienceManager(const StorageServices& services, Params params)
    : services_(services), params_(std::move(params)) {
    if (!params_.persistentModel.load)
        throw Error("ERROR : ExperienceManager : Missing persistentModel");
    if (params_.id.empty())
        throw Error("ERROR : ExperienceManager : Missing ExperienceManager id");
    state_ = params_.persistentModel.load(params_.id, {params_.initialLevel});
}

double ZMExperienceManager::getAccumulatedExperience() const {
    double total = state_.experience;
    // Costs are summed from level 1, whatever the initial level was. At level 3 with 40 gathered,
    // and costs of 100 and 150 for levels 1 and 2, the total is 290.
    for (int level = 1; level < state_.level; ++level)
        total += getExperienceForLevel(level);
    return total;
}

void ZMExperienceManager::setExperience(double experience) {
    state_.experience = std::max(0.0, experience);
    update(true);
}

void ZMExperienceManager::update(bool notify) {
    // A store can load a negative value. `setExperience` comes back here with 0, and then
    // announces the change even if `notify` was false.
    if (state_.experience < 0)
        return setExperience(0);
    // With 270 at level 1 and costs of 100, 150 and 200, this goes to level 2 with 170, then to
    // level 3 with 20. `maxLevel` ends the climb even where levels cost nothing.
    while (!isMaxed() && state_.experience >= getExperienceForLevel(state_.level)) {
        // The rest is saved with the new level, so that a kill in between loses none of it.
        changeLevel(state_.level + 1, state_.experience - getExperienceForLevel(state_.level));
        notify = true;
    }
    params_.persistentModel.save(params_.id, state_);
    if (notify && !isMaxed())
        services_.notifications.notify({params_.id, kExperienceChanged},
                                       ExperienceChange{state_, getExperienceForLevel(state_.level)});
}

void ZMExperienceManager::changeLevel(int level, double experience) {
    // The state is replaced before anything is announced, so listeners that ask the manager see
    // the new level.
    const int oldLevel = std::exchange(state_, {level, experience}).level;
    params_.persistentModel.save(params_.id, state_);
    // A jump from 2 to 5 runs this three times, each notice carrying the state at level 5. Going
    // down or staying put is saved without a notice.
    for (int passed = oldLevel; passed < level; ++passed) {
        services_.notifications.notify({params_.id, kLevelChanged}, state_);
        if (!params_.analyticsEventAction.empty())
            services_.eventHits.sendEventHit(
                {"ZM-Experience", params_.analyticsEventAction, std::to_string(state_.level), state_.level});
    }
}

} // namespace mw::zm
