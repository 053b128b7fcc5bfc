/*
 * Compares the wall clock with the latest time saved, at the start and at each resume, and saves
 * the time again on pause and stop. A clock that reads the same or later gives the time passed; an
 * earlier one is time travel, unless that setting back was already dealt with. The record is not
 * kept in memory: each step loads it and saves it through the two functions in
 * `params_.persistance`.
 */
#include "zmlibrary/storage/clocks/ZMTimeManager.h"

#include "base/Json.h"
#include "engine/system/EventBus.h"
#include "engine/time/WallClock.h"
#include "zmlibrary/storage/documents/TableBackend.h"

namespace mw::zm {
namespace {

using Record = ZMTimeManager::Record;

constexpr const char* kFilename = "ZMTimeManager.json";
// Loading and saving both go through this table, so a new member of the record needs an entry here
// to be kept.
constexpr std::pair<const char*, std::optional<WallTime> Record::*> kFields[] = {
    {"kLatestTimeEver", &Record::latestTimeEver},
    {"kTimeTravelLastFixed", &Record::timeTravelLastFixed},
};

Record loadRecord(TableBackend& tables) {
    const Json document = tables.readRecord(kFilename);
    Record record;
    for (const auto& [name, field] : kFields)
        if (const auto seconds = numberAt(document, name))
            record.*field = WallTime(Seconds(*seconds));
    return record;
}

// An absent moment is left out of the document, and is absent again when loaded.
void saveRecord(TableBackend& tables, const Record& record) {
    Json document = Json::object();
    for (const auto& [name, field] : kFields)
        if (const auto moment = record.*field)
            document[name] = moment->time_since_epoch().count();
    tables.write(document, kFilename);
}

} // namespace

ZMTimeManager::ZMTimeManager(const StorageServices& services, Params params)
    : ZMGameObject(services), params_(std::move(params)) {
    // One function alone is not used: both are replaced, so that loading and saving meet the same
    // document. The defaults refer to the tables, which must outlive this object.
    if (!params_.persistance.load || !params_.persistance.save)
        params_.persistance = {.load = std::bind_front(loadRecord, std::ref(services.tableToDisk)),
                               .save = std::bind_front(saveRecord, std::ref(services.tableToDisk))};
}

void ZMTimeManager::saveCurrentTime() {
    const auto current = now();
    if (!current)
        return;
    Record record = params_.persistance.load();
    // Never moves backwards, or a clock set back would go unnoticed at the next check: with 1000 s
    // saved and a clock at 400 s, 1000 s stays.
    record.latestTimeEver = std::max(*current, record.latestTimeEver.value_or(WallTime()));
    params_.persistance.save(record);
}

void ZMTimeManager::calculateOfflineTime() {
    const auto now = this->now();
    const Record record = params_.persistance.load();
    if (!now || !record.latestTimeEver)
        return;
    const WallTime current = *now;
    if (current >= *record.latestTimeEver) {
        // Saved before the callback is told, so that this stretch is not counted again. With 1000
        // s saved and the clock at 1600 s, 600 s are reported. Leaving out `timeTravelLastFixed`
        // clears it.
        params_.persistance.save({.latestTimeEver = current});
        if (params_.onTimePassed)
            params_.onTimePassed(current - *record.latestTimeEver);
    } else if (current < record.timeTravelLastFixed.value_or(WallTime::max())) {
        // Reached only below the last handled reading. If a fix kept 1000 s when the clock read
        // 400 s, a check at 500 s does nothing, while one at 300 s is a new setting back.
        handleTimeTravel(*record.latestTimeEver, current);
    }
}

void ZMTimeManager::onStart() {
    whileAlive(core().engine.events().listen<SystemEvent>([this](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::Suspend || event.type == SystemEvent::Type::Exit)
            gameObject_pause();
        else if (event.type == SystemEvent::Type::Resume)
            gameObject_resume();
    }));
    startTimer(0ms, [this] { calculateOfflineTime(); });
}

std::optional<WallTime> ZMTimeManager::now() const {
    const auto seconds = calendarSeconds(core().engine.wallClock().now());
    return seconds ? std::optional(WallTime(Seconds(*seconds))) : std::nullopt;
}

void ZMTimeManager::handleTimeTravel(WallTime futureTime, WallTime now) {
    if (params_.onTimeTravel)
        params_.onTimeTravel();
    const WallTime latest = params_.fixTimeAfterTimeTravel ? params_.fixTimeAfterTimeTravel(futureTime) : now;
    // Replaces the whole record after both callbacks, so anything they save to it themselves is
    // lost.
    params_.persistance.save({.latestTimeEver = latest, .timeTravelLastFixed = now});
}

} // namespace mw::zm
