/*
 * Keeps a list of notifications sorted by due time and mirrors it in a JSON file, which is
 * rewritten after each change. The list is loaded on first use through `list()`, and the other
 * methods reach it that way. Those that have fallen due are taken off the front, then either shown
 * through the host or discarded. Showing one leaves an event behind, which `openDelivered` later
 * sends on the event bus.
 */
#include "engine/native/Notifications.h"

#include "base/Json.h"
#include "engine/Engine.h"
#include "engine/native/Host.h"
#include "engine/system/EventBus.h"
#include "engine/system/Files.h"
#include "engine/time/WallClock.h"

#include <algorithm>

namespace mw {
namespace {

using Pending = Notifications::Pending;

constexpr std::string_view kFileName = "notifications.json";

// The identifier isn't stored, since `list()` deals out new ones when it reads the file, and
// neither are the icon and light hints.
Json toJson(const Pending& pending) {
    const NotificationContent& content = pending.content;
    Json record{{"time", pending.due.time_since_epoch().count()},
                {"alert", content.alert},
                {"sound", content.sound},
                {"custom", content.custom}};
    if (content.badge)
        record["badge"] = *content.badge;
    return record;
}

// Tolerates a damaged record: a missing text becomes empty, and custom values that aren't strings
// are skipped.
NotificationContent contentOf(const Json& record) {
    NotificationContent content{.alert = textAt(record, "alert").value_or(""),
                                .badge = intAt(record, "badge"),
                                .sound = textAt(record, "sound").value_or("")};
    for (const auto& [key, value] : member(record, "custom").items())
        if (value.is_string())
            content.custom[key] = value.get<std::string>();
    return content;
}

} // namespace

std::optional<Notifications::Id> Notifications::scheduleNotification(When when,
                                                                     const NotificationContent& content) {
    const WallTime now = engine_.wallClock().now();
    const auto* delay = std::get_if<Seconds>(&when);
    const WallTime due = delay ? now + *delay : std::get<WallTime>(when);
    // No clock reaches an instant that no calendar shows, and one that reads it is set wrong.
    if (!isCalendarTime(now) || !isCalendarTime(due) || due < now)
        return std::nullopt;
    // Must come before the identifier is drawn, because the first call loads the file and numbers
    // its records from the same counter.
    std::vector<Pending>& pending = list();
    // Inserting after equal times keeps the list sorted and leaves notifications for the same
    // instant in the order they were scheduled.
    pending.insert(std::ranges::upper_bound(pending, due, {}, &Pending::due), {++lastId_, due, content});
    save();
    return lastId_;
}

void Notifications::cancelNotification(std::optional<Id> id) {
    if (std::erase_if(list(), [id](const Pending& pending) { return !id || pending.id == *id; }) > 0)
        save();
}

const std::vector<Pending>& Notifications::pending() {
    return list();
}

void Notifications::deliverDue() {
    // If several are due, each is shown, but only the latest leaves its event. The badge keeps its
    // number when a notification brings none.
    for (const Pending& due : takeDue()) {
        engine_.host().showNotification(due.content.alert);
        badge_ = due.content.badge.value_or(badge_);
        delivered_ = NotificationEvent{.custom = due.content.custom};
    }
}

// Discards unshown what fell due while the game was in front, so that `deliverDue` doesn't show it
// late.
void Notifications::dropDue() {
    takeDue();
}

void Notifications::openDelivered() {
    // Emptied before the dispatch, so one delivery is announced once, however often the game comes
    // back.
    if (const auto event = std::exchange(delivered_, {}))
        engine_.events().dispatch(*event);
}

std::vector<Pending>& Notifications::list() {
    if (pending_)
        return *pending_;
    pending_.emplace();
    // A missing or unreadable file simply gives an empty list, and a record without a time is
    // passed over.
    const auto records = parseJson(engine_.files().read(kFileName, Directory::Documents).value_or(""));
    if (records && records->is_array())
        for (const Json& record : *records)
            if (const auto time = numberAt(record, "time"))
                pending_->push_back({++lastId_, WallTime(Seconds(*time)), contentOf(record)});
    // The binary searches elsewhere rely on this order, which the file alone doesn't guarantee.
    std::ranges::stable_sort(*pending_, {}, &Pending::due);
    return *pending_;
}

std::vector<Pending> Notifications::takeDue() {
    std::vector<Pending>& pending = list();
    // Finds the first one later than now, so one due exactly now is taken too. With times 10, 20
    // and 30 at instant 20, the first two go.
    const auto later = std::ranges::upper_bound(pending, engine_.wallClock().now(), {}, &Pending::due);
    std::vector<Pending> due(pending.begin(), later);
    pending.erase(pending.begin(), later);
    // Saved at once, so those taken don't return from the file at the next start.
    if (!due.empty())
        save();
    return due;
}

void Notifications::save() {
    Json records = Json::array();
    for (const Pending& pending : list())
        records.push_back(toJson(pending));
    // A failed write is only printed; the list in memory stays as it is and the next change writes
    // it whole again.
    if (const FileStatus status = engine_.files().write(kFileName, Directory::Documents, toJsonText(records));
        !status)
        engine_.console().print("The pending notifications could not be saved: " + status.error.message());
}

} // namespace mw
