/*
 * Loads a game's achievements with their saved progress, feeds player events to the few in play,
 * and announces completions and level changes on the engine's event bus. The achievements live in
 * `config_` and the lists hold pointers into it, so that vector must not grow or shrink after
 * construction. `postEvent` works on a cached list, which stays as it is until a reload or a
 * `reset`. Completing an achievement changes memory alone; a later `save` puts it on disk.
 */
#include "zmlibrary/kits/achievements/ZMAchievementsManager.h"

#include "base/Json.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/core/EventHits.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/storage/documents/TableBackend.h"

namespace mw::zm {
namespace {

bool isCompleted(const Achievement* achievement) {
    return achievement->savedInfo.completed;
}

} // namespace

ZMAchievementsManager::ZMAchievementsManager(const StorageServices& services,
                                             ZMAchievementsManagerConfig config)
    : services_(services), config_(std::move(config)) {
    const Json saved = services.tableToDisk.readRecord(config_.json);
    int position = 0;
    for (Achievement& achievement : config_.achievements) {
        // Entries with an id are counted too, so an unnamed third entry gets "3". Its saved
        // progress hangs on that place, and moving the entry ties it to another record.
        ++position;
        if (achievement.id.empty())
            achievement.id = std::to_string(position);
        achievement.savedInfo = AchievementProgress::fromJson(member(saved, achievement.id));
    }
    // Must come after the loading and before `save`, so that progress which does not persist is
    // dropped from the document as well.
    clean();
    save();
    setCurrentLevel(getCurrentLevel());

    saving_ = services.engine.events().listen<SystemEvent>([this](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::Suspend || event.type == SystemEvent::Type::Exit)
            save();
    });
}

bool ZMAchievementsManager::save() const {
    // The records of achievements that this version of the game lacks are kept.
    Json document = services_.tableToDisk.readRecord(config_.json);
    for (const Achievement& achievement : config_.achievements)
        document[achievement.id] = achievement.savedInfo.toJson();
    return services_.tableToDisk.write(document, config_.json);
}

void ZMAchievementsManager::clean() {
    for (Achievement& achievement : config_.achievements)
        achievement.clean();
}

void ZMAchievementsManager::reset() {
    current_.reset();
    for (Achievement& achievement : config_.achievements)
        achievement.savedInfo = {};
    // An empty document also drops the records of achievements unknown to this version, which
    // `save` would keep.
    services_.tableToDisk.write(Json::object(), config_.json);
    setCurrentLevel(0);
}

void ZMAchievementsManager::postEvent(std::string_view event, double value) {
    List completed;
    // Completed entries stay in the cached list, so without the first test they could be announced
    // again. Completions are gathered before any is announced, so one report gives one event, and
    // a listener that rebuilds the list cannot disturb this loop.
    for (Achievement* const achievement : getCurrentAchievements())
        if (!isCompleted(achievement) && achievement->listensTo(event) && achievement->update(event, value))
            completed.push_back(achievement);
    if (!completed.empty())
        complete(completed);
}

void ZMAchievementsManager::complete(const List& achievements) {
    for (Achievement* const achievement : achievements) {
        achievement->savedInfo.completed = true;
        services_.eventHits.sendEventHit({"ZM-Achievement", "Complete Achievement", achievement->id});
    }
    services_.engine.events().dispatch(AchievementsEvent{
        AchievementsEvent::Phase::Completed, {achievements.begin(), achievements.end()}, showBanner_});
}

int ZMAchievementsManager::getCurrentLevel() const {
    return services_.settings.read(config_.currentLevelKey, 0);
}

void ZMAchievementsManager::setCurrentLevel(int level) {
    services_.settings.write(config_.currentLevelKey, level);
}

void ZMAchievementsManager::updateLevel() {
    const List achievements = getAchievementsForLevel(getCurrentLevel());
    // `all_of` is true for an empty list, so without the first test each call past the last level
    // would go up another one.
    if (achievements.empty() || !std::all_of(achievements.begin(), achievements.end(), isCompleted))
        return;
    setCurrentLevel(getCurrentLevel() + 1);
    services_.engine.events().dispatch(AchievementsEvent{AchievementsEvent::Phase::LevelUp});
}

int ZMAchievementsManager::totalLevels() const {
    int highest = 0;
    for (const Achievement& achievement : config_.achievements)
        highest = std::max(highest, achievement.level);
    return highest;
}

ZMAchievementsManager::List ZMAchievementsManager::getAchievementsForLevel(int level) {
    List found;
    for (Achievement& achievement : config_.achievements)
        if (achievement.level == level)
            found.push_back(&achievement);
    return found;
}

const ZMAchievementsManager::List& ZMAchievementsManager::getCurrentAchievements(bool reload) {
    if (current_ && !reload)
        return *current_;
    current_ = getAchievementsForLevel(getCurrentLevel());
    std::erase_if(*current_, isCompleted);
    // With a buffer of 3 and five open achievements the first three stay. A buffer of 0 or less
    // counts as 1, and no buffer leaves none. Taking the smaller size keeps `resize` from adding
    // null pointers.
    const std::size_t room =
        config_.achievementsBufferSize ? std::max(1, *config_.achievementsBufferSize) : 0;
    current_->resize(std::min(current_->size(), room));
    for (Achievement* const achievement : *current_)
        achievement->savedInfo.open = true;
    return *current_;
}

ZMAchievementsManager::List ZMAchievementsManager::getCurrentCompletedAchievements() {
    // Works on a copy, so the cached list keeps its entries. A rebuild drops completed
    // achievements, so this finds those completed since the last one.
    List completed = getCurrentAchievements();
    std::erase_if(completed, std::not_fn(isCompleted));
    return completed;
}

} // namespace mw::zm
