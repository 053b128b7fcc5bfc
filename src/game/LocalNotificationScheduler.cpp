/*
 * Plans the notifications that are to reach the player after the game is left. `schedule` first
 * drops whatever is pending, then adds the reminders and the vase's notice, so nothing from an
 * earlier call lingers. Reminders are spaced in whole days and shifted by one common offset, which
 * moves them from the time of the call to a tuned hour. Which ones are made depends on the last
 * saved entry and on past purchases. All of them pass through `notifyAfter`, which gives them the
 * same look and time window.
 */
#include "game/LocalNotificationScheduler.h"

#include "base/Json.h"
#include "engine/time/WallClock.h"
#include "game/Colors.h"
#include "game/Configs/GameDB.h"
#include "game/Configs/I18nDB.h"
#include "game/Managers/FlowerVaseManager/FlowerVaseManager.h"
#include "zmlibrary/monetisation/shop/ZMProducts.h"
#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/services/ZMLocalNotifications.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/storage/ZMTagsManager.h"

#include <ctime>

namespace mw::game::LocalNotificationScheduler {
namespace {

constexpr Seconds kDay = 24h;
constexpr zm::TimeWindow kWakingHours{.from = 7, .to = 23};

void notifyAfter(const zm::LibraryServices& services, Seconds delay, std::string alert) {
    services.localNotifications.registerIfEnabled({.content = {.alert = std::move(alert),
                                                               .badge = 1,
                                                               .sound = "default",
                                                               .iconColor = Colors::Pink,
                                                               .useLargeIcon = false,
                                                               .led = {{.timeOn = 500ms, .timeOff = 500ms}}},
                                                   .timeWindow = kWakingHours},
                                                  delay);
}

/// From now to that hour of today, in local time; negative once it has passed. None while the clock reads no
/// calendar time, which has no today.
std::optional<Seconds> offsetToHour(WallTime now, int hour) {
    const auto epoch = calendarSeconds(now);
    std::tm local{};
    if (!epoch || !localtime_r(&*epoch, &local))
        return std::nullopt;
    local.tm_hour = hour;
    local.tm_min = local.tm_sec = 0;
    // Lets mktime work out whether daylight saving holds at the target hour, since on the day of a
    // change it may differ from now.
    local.tm_isdst = -1;
    return WallTime(Seconds(std::mktime(&local))) - now;
}

/// To the nearest of the tuned hours, the first of two equally near. Without a usable one, now will do.
Seconds offsetToReferenceTime(const zm::StorageServices& services) {
    const zm::TagsTable tuning = services.tags.getTable("notifications");
    std::optional<Seconds> nearest;
    for (const Json& hour : tuning["notificationHours"]) {
        // Entries that are no hour of the day are skipped one by one, so 24 or a string doesn't
        // spoil the rest of the list.
        if (!hour.is_number() || hour < 0 || hour > 23)
            continue;
        const auto offset = offsetToHour(services.engine.wallClock().now(), hour.get<int>());
        // Distances are compared without their sign, and strictly, so the earlier entry wins a
        // tie. At 20:00, the hours 9 and 19 give -11h and -1h, and -1h is kept.
        if (offset && (!nearest || abs(*offset) < abs(*nearest)))
            nearest = offset;
    }
    return nearest.value_or(0s);
}

bool hasBoughtSomething(const zm::ZMProducts& products) {
    return std::ranges::any_of(products.getIAPProductsList(), [&](const std::string& id) {
        return products.getPurchaseCount(*products.getProductForId(id)) > 0;
    });
}

void scheduleReminders(const zm::LibraryServices& services, const GameDB& gameDB) {
    // Computed once, so that all reminders share the hour. With an offset of -1h, the two-day
    // reminder comes 47 hours from now.
    const Seconds offset = offsetToReferenceTime(services);
    const auto remind = [&](int days, std::string text) {
        notifyAfter(services, days * kDay + offset, std::move(text));
    };

    const auto saved = gameDB.getLastSavedEntry();
    // A finished season has no decision to return to, so this one notice takes the place of all
    // the reminders below.
    if (saved && gameDB.getSeasonComplete(saved->savedSeasonId))
        return remind(0, services.i18n.t("LocalNotificationLast"));

    remind(2, services.i18n.t("LocalNotificationReactivateSoft"));
    remind(7, services.i18n.t("LocalNotificationReactivateWeekly"));
    remind(20,
           services.i18n.t(hasBoughtSomething(services.products) ? "LocalNotificationReactivateLongTermPaying"
                                                                 : "LocalNotificationReactivateLongTerm"));
    // Without a saved entry, or once its option has been chosen, no decision is open to be
    // reminded of.
    if (!saved || saved->optionOrder)
        return;
    if (const auto entry = gameDB.getEntry(saved->entryId))
        remind(1, I18nDB(services.databases, services.i18n)
                      .tdb(entry->seasonId, entry->block(), StoryText::Notification));
}

} // namespace

void schedule(const zm::LibraryServices& services, const GameDB& gameDB,
              const FlowerVaseManager& flowerVases) {
    if (services.platform.tvOS)
        return;
    services.localNotifications.clearBadge();
    // Has to come before anything is registered below, or it would remove the new notifications
    // too.
    services.localNotifications.unregisterAll();
    scheduleReminders(services, gameDB);
    // Counted from now without the tuned offset, since the reward has its own moment.
    if (const auto wait = flowerVases.timeToNextReward())
        notifyAfter(services, *wait, services.i18n.t("LocalNotificationEnergyFull"));
}

} // namespace mw::game::LocalNotificationScheduler
