/*
 * Tracks a player's level by total experience, and works out the total that each level needs from
 * a progression. Unlike a count that restarts with each level, `currentExperience` keeps growing,
 * and `experienceForLevel` maps a level to the total at which it begins. `setCurrentExperience`
 * calls `increaseLevel` for each threshold passed, then stores the exact total and announces it.
 * Thresholds are computed on demand and saved with the rest of the record, so even asking for one
 * may write the settings.
 */
#include "zmlibrary/kits/levels/ZMPlayerLevelManager.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

namespace mw::zm {
namespace {

using Type = ExperienceProgression::Type;

// Gives the experience between `level - 1` and `level`, not a total. After a step of 100, a base
// of 2 gives 200 when geometric and 102 when linear, and a ceiling of 150 would cut the first to
// 150. The ceiling does not touch constant or tabled steps, and a level missing from the table
// repeats the step before it.
double stepTo(int level, double previousStep, const ExperienceProgression& progression) {
    if (progression.type == Type::Constant)
        return progression.base;
    if (progression.type == Type::Tabled) {
        const auto tabled = progression.progressionTable.find(level);
        return tabled == progression.progressionTable.end() ? previousStep : tabled->second;
    }
    const double step = progression.type == Type::Geometric ? previousStep * progression.base
                                                            : previousStep + progression.base;
    return std::min(step, progression.ceiling.value_or(step));
}

Json byLevel(const std::map<int, double>& values) {
    Json object = Json::object();
    for (const auto& [level, value] : values)
        object[std::to_string(level)] = value;
    return object;
}

Json toJson(const ExperienceProgression& progression) {
    // Picked by the numeric value of the type, so the order must match that of the enum.
    constexpr const char* kNames[] = {"kGeometricProgression", "kLinearProgression", "kConstantProgression",
                                      "kTabledProgression"};
    Json params{{"base", progression.base}};
    if (progression.ceiling)
        params["ceiling"] = *progression.ceiling;
    if (progression.type == Type::Tabled)
        params["progressionTable"] = byLevel(progression.progressionTable);
    return {{"type", kNames[static_cast<int>(progression.type)]}, {"params", params}};
}

} // namespace

// `newRecord` reads `params_`, so that member must be initialised before `record_`.
ZMPlayerLevelManager::ZMPlayerLevelManager(const StorageServices& services, Params params)
    : services_(services), params_(std::move(params)), record_(newRecord()) {
    const Json& saved = services.settings.read(params_.key);
    if (!saved.is_object()) {
        save();
        return;
    }
    // Fields that were not saved keep their values from the new record. The configuration that
    // `save` writes beside them is not read back: `params_` counts.
    record_.currentLevel = intAt(saved, "currentLevel").value_or(record_.currentLevel);
    record_.currentExperience = numberAt(saved, "currentExperience").value_or(record_.currentExperience);
    record_.currentExperienceDelta = numberAt(saved, "currentExperienceDelta").value_or(0);
    record_.experienceDeltaToLevelUp =
        numberAt(saved, "experienceDeltaToLevelUp").value_or(record_.experienceDeltaToLevelUp);
    // JSON keys are text, so levels are parsed back to numbers, and entries that do not fit are
    // skipped. Saved thresholds replace the two from `newRecord`.
    for (const auto& [name, threshold] : member(saved, "experienceForLevel").items())
        if (const std::optional<int> level = text::toInt(name); level && threshold.is_number())
            record_.experienceForLevel[*level] = threshold.get<double>();
}

ZMPlayerLevelManager::Record ZMPlayerLevelManager::newRecord() const {
    return {.currentLevel = params_.initialLevel,
            .currentExperience = params_.initialExperience,
            .experienceDeltaToLevelUp = params_.initialExperienceToLevelUp - params_.initialExperience,
            .experienceForLevel = {{params_.initialLevel, params_.initialExperience},
                                   {params_.initialLevel + 1, params_.initialExperienceToLevelUp}}};
}

void ZMPlayerLevelManager::save() const {
    Json record{{"currentLevel", record_.currentLevel},
                {"currentExperience", record_.currentExperience},
                {"currentExperienceDelta", record_.currentExperienceDelta},
                {"experienceDeltaToLevelUp", record_.experienceDeltaToLevelUp},
                {"experienceForLevel", byLevel(record_.experienceForLevel)},
                {"initialLevel", params_.initialLevel},
                {"minLevel", params_.minLevel},
                {"initialExperience", params_.initialExperience},
                {"initialExperienceToLevelUp", params_.initialExperienceToLevelUp},
                {"experienceProgression", toJson(params_.experienceProgression)}};
    if (params_.maxLevel)
        record["maxLevel"] = *params_.maxLevel;
    services_.settings.write(params_.key, record);
}

double ZMPlayerLevelManager::getExperienceForLevel(int level) {
    std::map<int, double>& thresholds = record_.experienceForLevel;
    if (!thresholds.contains(level) && level > params_.initialLevel) {
        // The first two thresholds come from `newRecord`, so the filling starts at the third. With
        // 0 and 100 at levels 1 and 2 and a geometric base of 2, level 3 begins at 100 + 200 = 300
        // and level 4 at 300 + 400 = 700. `try_emplace` keeps known thresholds, so a changed
        // progression affects just those not yet computed.
        for (int next = params_.initialLevel + 2; next <= level; ++next) {
            const double last = thresholds[next - 1];
            thresholds.try_emplace(
                next, last + stepTo(next, last - thresholds[next - 2], params_.experienceProgression));
        }
        save();
    }
    return thresholds.contains(level) ? thresholds[level] : params_.initialExperience;
}

void ZMPlayerLevelManager::setLevel(int level) {
    if (!allows(level))
        return;
    // The experience is left as it is; `increaseLevel` is what moves both.
    record_.currentLevel = level;
    save();
}

void ZMPlayerLevelManager::increaseLevel() {
    const int next = getLevel() + 1;
    if (!allows(next))
        return;
    // Asked for before the record changes, because it may save, and would otherwise write a
    // half-changed record. It also fills in the threshold of `next`, which the following line
    // reads.
    const double following = getExperienceForLevel(next + 1);
    record_.currentExperience = getExperienceForLevel(next);
    record_.currentExperienceDelta = 0;
    record_.experienceDeltaToLevelUp = following - record_.currentExperience;
    setLevel(next);
    announce(PlayerLevelEvent::Phase::LevelIncrease);
}

void ZMPlayerLevelManager::setCurrentExperience(double experience, double experienceDelta) {
    // If the thresholds ahead are 100, 300 and 700, a total of 350 passes two levels, and
    // `experienceDelta` becomes 250, then 50. A lower total never takes a level back.
    while (allows(getLevel() + 1) && experience >= getExperienceToLevelUp()) {
        experienceDelta = experience - getExperienceToLevelUp();
        increaseLevel();
        // Without a last level, steps of nothing would be climbed for ever.
        if (!params_.maxLevel && !(record_.experienceDeltaToLevelUp > 0))
            break;
    }
    // `increaseLevel` left the total at the new level's threshold and the delta at 0, so after a
    // climb this adds just the part beyond it: 350 - 300 = 50.
    record_.currentExperienceDelta += experience - std::exchange(record_.currentExperience, experience);
    save();
    announce(PlayerLevelEvent::Phase::ExperienceIncrease, experienceDelta);
}

void ZMPlayerLevelManager::announce(PlayerLevelEvent::Phase phase, double increasedExperience) {
    services_.engine.events().dispatch(
        PlayerLevelEvent{.phase = phase,
                         .target = this,
                         .currentLevel = record_.currentLevel,
                         .currentExperience = record_.currentExperience,
                         .experienceToLevelUp = getExperienceToLevelUp(),
                         .currentExperienceDelta = record_.currentExperienceDelta,
                         .experienceDeltaToLevelUp = record_.experienceDeltaToLevelUp,
                         .increasedExperience = increasedExperience});
}

void ZMPlayerLevelManager::increaseExperience(double amount) {
    // A negative amount is ignored, while 0 still saves and announces.
    if (amount >= 0)
        setCurrentExperience(record_.currentExperience + amount, amount);
}

ZMPlayerLevelManager::Record ZMPlayerLevelManager::reset() {
    // The computed thresholds go as well, so they are worked out anew from the current
    // progression. No event is sent; the caller gets the old record.
    Record old = std::exchange(record_, newRecord());
    save();
    return old;
}

} // namespace mw::zm
