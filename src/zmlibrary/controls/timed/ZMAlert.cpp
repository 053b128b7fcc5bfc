#include "zmlibrary/controls/timed/ZMAlert.h"

#include "engine/Engine.h"
#include "engine/time/WallClock.h"
#include "zmlibrary/storage/sql/Table.h"
#include "zmlibrary/storage/sql/ZMDB.h"

namespace mw::zm {
namespace {

constexpr int kNeverAgain = -1;

/// The instants are seconds since the epoch.
struct AlertRow : Persistent {
    std::string title;
    int timesDisplayed = 0;
    std::int64_t dontShowBefore = 0;
    std::int64_t lastDisplayed = 0;

    static constexpr std::string_view kTable = "alerts";
    static constexpr std::tuple kColumns{Column{"title", &AlertRow::title},
                                         Column{"timesDisplayed", &AlertRow::timesDisplayed},
                                         Column{"dontShowBefore", &AlertRow::dontShowBefore},
                                         Column{"lastDisplayed", &AlertRow::lastDisplayed}};
};

bool hasReached(int count, int limit) {
    return limit > 0 && count >= limit;
}

} // namespace

ZMAlert::ZMAlert(Engine& engine)
    : engine_(engine), database_(ZMDB::path(engine.files()), {.diagnostics = &engine.diagnostics()}) {
    // A failure reaches the diagnostics now, and the caller with the first alert that is added.
    std::ignore =
        database_.execute({"CREATE TABLE IF NOT EXISTS alerts (title TEXT PRIMARY KEY, "
                           "timesDisplayed INTEGER, dontShowBefore INTEGER, lastDisplayed INTEGER)"});
}

Status ZMAlert::addAlert(AlertOptions alert, int timesToDisplay, int timesPerSession) {
    return add(
        {.alert = std::move(alert), .timesToDisplay = timesToDisplay, .timesPerSession = timesPerSession});
}

Status ZMAlert::addTimeControledAlert(AlertOptions alert, int timesToDisplay, std::chrono::minutes interval) {
    return add({.alert = std::move(alert), .timesToDisplay = timesToDisplay, .timeInterval = interval});
}

bool ZMAlert::displayAlert(const std::string& title) {
    const auto found = registered_.find(title);
    if (found == registered_.end())
        return false;
    Registered& registered = found->second;
    Table<AlertRow> table(database_);
    std::optional<AlertRow> row = table.find(title);
    // A clock that reads no calendar time can't say whether its interval has passed.
    const auto current = now();
    if (!row || !current || *current < row->dontShowBefore || row->timesDisplayed < 0 ||
        hasReached(row->timesDisplayed, registered.timesToDisplay) ||
        hasReached(registered.displayedThisSession, registered.timesPerSession))
        return false;

    if (registered.timeInterval)
        row->dontShowBefore = *current + registered.timeInterval->count();
    ++registered.displayedThisSession;
    ++row->timesDisplayed;
    row->lastDisplayed = *current;
    // A count that can't be kept is reported by the database, and is no reason to withhold the message.
    std::ignore = table.save(*row);
    engine_.dialogs().showAlert(registered.alert);
    return true;
}

Status ZMAlert::dontShowAgain(const std::string& title) {
    return setTimesDisplayed(title, kNeverAgain);
}

Status ZMAlert::resetAlert(const std::string& title) {
    return setTimesDisplayed(title, 0);
}

std::optional<WallTime> ZMAlert::getLastTimeDisplayed(const std::string& title) {
    const auto row = Table<AlertRow>(database_).find(title);
    return row ? std::optional(WallTime(std::chrono::seconds(row->lastDisplayed))) : std::nullopt;
}

Status ZMAlert::add(Registered registered) {
    // One added while the clock reads no calendar time counts from the epoch, and so may show once it is
    // right.
    const std::int64_t added = now().value_or(0);
    AlertRow row{.title = registered.alert.title,
                 .dontShowBefore = added + registered.timeInterval.value_or(0s).count(),
                 .lastDisplayed = added};
    registered_.insert_or_assign(row.title, std::move(registered));
    Table<AlertRow> table(database_);
    return table.find(row.title) ? Status() : table.save(row);
}

Status ZMAlert::setTimesDisplayed(const std::string& title, int times) {
    // The answer is kept whatever the clock reads; only a time that a calendar shows is.
    if (const auto current = now())
        return database_.execute({"UPDATE alerts SET timesDisplayed = ?, lastDisplayed = ? WHERE title = ?",
                                  {times, *current, title}});
    return database_.execute({"UPDATE alerts SET timesDisplayed = ? WHERE title = ?", {times, title}});
}

std::optional<std::int64_t> ZMAlert::now() const {
    return calendarSeconds(engine_.wallClock().now());
}

} // namespace mw::zm
