/*
 * Turns notification requests into delays that respect a daily time window and hands them to a
 * single scheduler, chosen at construction. registerIfEnabled() checks the player's stored switch
 * and passes on to registerNotification(), which fits every occurrence with fitToWindow() before
 * it schedules the first. registerUTC() goes straight to the scheduler with an absolute time.
 */
#include "zmlibrary/services/ZMLocalNotifications.h"

#include "engine/time/WallClock.h"
#include "zmlibrary/analytics/NativeExtension.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace mw::zm {
namespace {

using Occurrence = ZMLocalNotifications::Occurrence;

constexpr std::string_view kEnabledKey = "kZMLocalNotificationsEnabled";
constexpr int kLowestAndroidApiLevel = 21;
// The probe is cancelled right after it is scheduled; the delay keeps it from being delivered in
// between.
constexpr Seconds kProbeDelay = 60s;

/// The maker's extension, or what stands for it, where it can be used.
NotificationScheduler* nativeScheduler(const StorageServices& services) {
    // The wrapper is needed only where the extension is absent. scheduler_ refers to the result
    // for this object's whole life, so the loader must keep the module.
    if (services.platform.winphone && !services.engine.extensions().find<ZMNNativeLocalNotifications>())
        return services.modules.require<NotificationScheduler>(ZMLocalNotifications::kWinPhoneSchedulerPath)
            .get();
    auto* extension =
        findNativeExtension<ZMNNativeLocalNotifications>(services.engine, "ZMNNativeLocalNotifications");
    // An extension that reports no level answers 0 and is turned down on Android too;
    // chooseScheduler() then tries the plug-in.
    if (extension && services.platform.android && extension->apiLevel() < kLowestAndroidApiLevel)
        return nullptr;
    return extension;
}

// Moves a delay that ends outside the window to the window's next opening. The window includes
// `from` but not `to`: with 9 to 21, 20:59 is kept and 21:00 is moved. Without a window the delay
// is returned unchanged.
Occurrence fitToWindow(WallTime now, Seconds delay, const std::optional<TimeWindow>& window) {
    // An instant that no calendar shows has no hour of the day, and no device would ever reach it: the clock
    // or the delay is wrong.
    const auto due = calendarSeconds(now + delay);
    if (!due || !isCalendarTime(now))
        return {.scheduled = false, .secondsFromNow = delay};
    std::tm local{};
    if (!window || !localtime_r(&*due, &local) ||
        (window->from <= local.tm_hour && local.tm_hour < window->to))
        return {.scheduled = true, .secondsFromNow = delay};

    // Past the window the next opening is tomorrow, before it still today: with 9 to 21, 22:15
    // moves to 9:00 the next day and 8:30 to 9:00 the same day. A day beyond the month's end is
    // carried over by mktime().
    if (local.tm_hour > window->from)
        ++local.tm_mday;
    local.tm_hour = window->from;
    local.tm_min = local.tm_sec = 0;
    // The clocks may change in between.
    local.tm_isdst = -1;
    const WallTime opening(Seconds(static_cast<double>(std::mktime(&local))));
    // At 20:00 a delay of 2 h 15 min ends at 22:15 and becomes 13 hours, unless the clocks change.
    // With dontReschedule the new delay is still reported, but the occurrence counts as not
    // scheduled.
    return {.scheduled = !window->dontReschedule, .rescheduled = true, .secondsFromNow = opening - now};
}

} // namespace

// chooseScheduler() reads services_, so that member must stay declared before scheduler_.
ZMLocalNotifications::ZMLocalNotifications(const StorageServices& services, ZMLocalNotificationsConfig config)
    : services_(services), config_(std::move(config)), scheduler_(chooseScheduler()) {
    // Gives each definition its own name as "pretty", unless the configuration already sets one.
    for (auto& [name, options] : config_.definitions)
        options.content.custom.try_emplace("pretty", name);
    initEnableLocalNotifications();
}

// In order of preference: the native scheduler, the plug-in, then the engine's own, which always
// gives the reference something to bind to.
NotificationScheduler& ZMLocalNotifications::chooseScheduler() const {
    if (auto* native = nativeScheduler(services_))
        return *native;
    if (auto* plugin = services_.engine.extensions().find<NotificationsPlugin>())
        return *plugin;
    services_.engine.console().print(
        "ZMLocalNotifications :: Error :: Notifications plug-in not found, using the built-in notifications");
    return services_.engine.notifications();
}

// The configuration decides only while no choice is stored. When the switch is on, the permission
// probe runs again on each call.
bool ZMLocalNotifications::initEnableLocalNotifications() {
    isEnabled_ = services_.settings.read(kEnabledKey, !config_.startsDisabled);
    if (isEnabled_)
        probePermission();
    return isEnabled_;
}

// With `force` an unchanged value is saved again and its effect repeated: the probe when on, the
// cancelling when off.
void ZMLocalNotifications::setEnableLocalNotifications(bool enabled, bool force) {
    if (enabled == isEnabled_ && !force)
        return;
    isEnabled_ = enabled;
    services_.settings.write(kEnabledKey, enabled);
    if (enabled)
        probePermission();
    else
        unregisterAll();
}

void ZMLocalNotifications::probePermission() {
    // iOS asks the player for permission when a notification is first scheduled.
    if (!services_.platform.ios)
        return;
    if (const auto probe = scheduler_.scheduleNotification(kProbeDelay, {.badge = 0}))
        scheduler_.cancelNotification(probe);
}

// Works in two passes, so that one refused occurrence leaves nothing scheduled. An infinite or
// undefined delay is reported as an error and answers an empty registration, with neither
// `scheduled` nor `disabled` set.
ZMLocalNotifications::Registration
ZMLocalNotifications::registerNotification(const NotificationOptions& options, Seconds secondsFromNow,
                                           int repeatTimes, Seconds repeatAfterSeconds) {
    if (!std::isfinite((secondsFromNow + repeatAfterSeconds).count())) {
        services_.engine.diagnostics().reportError(
            "ZMLocalNotifications tried to register notification for inf");
        return {};
    }
    // Read once, so that all occurrences are measured from the same instant.
    const WallTime now = services_.engine.wallClock().now();
    Registration registration;
    // The first occurrence is not counted as a repeat: 3600 s with 2 repeats after 86400 s gives
    // 3600, 90000 and 176400 s, each fitted to the window on its own.
    for (int repeat = 0; repeat <= repeatTimes; ++repeat)
        registration.occurrences.push_back(
            fitToWindow(now, secondsFromNow + repeatAfterSeconds * repeat, options.timeWindow));
    registration.scheduled = std::ranges::all_of(registration.occurrences, &Occurrence::scheduled);
    if (!registration.scheduled)
        return registration;

    // A copy, since the caller's options, often a shared definition, must keep their sound.
    NotificationContent content = options.content;
    // Android would look for a sound file of that name.
    if (services_.platform.android && content.sound == "default")
        content.sound.clear();
    for (const Occurrence& occurrence : registration.occurrences)
        scheduler_.scheduleNotification(occurrence.secondsFromNow, content);
    return registration;
}

ZMLocalNotifications::Registration ZMLocalNotifications::registerIfEnabled(const NotificationOptions& options,
                                                                           Seconds secondsFromNow,
                                                                           int repeatTimes,
                                                                           Seconds repeatAfterSeconds) {
    // The flag lets the caller tell a switched-off refusal from one caused by the window.
    if (!isEnabled_)
        return {.disabled = true};
    return registerNotification(options, secondsFromNow, repeatTimes, repeatAfterSeconds);
}

void ZMLocalNotifications::registerUTC(const NotificationOptions& options, const UTCDate& utcDate) {
    using namespace std::chrono;
    // sys_days counts in UTC, so the device's time zone plays no part. A day past the month's end
    // rolls over: 30 February 2023 becomes 2 March.
    const WallTime due = sys_days(year(utcDate.year) / utcDate.month / utcDate.day) + hours(utcDate.hour) +
                         minutes(utcDate.min) + seconds(utcDate.sec);
    const NotificationContent& content = options.content;
    scheduler_.scheduleNotification(due,
                                    {.alert = content.alert, .badge = content.badge, .sound = content.sound});
}

void ZMLocalNotifications::unregisterAll() {
    scheduler_.cancelNotification();
}

void ZMLocalNotifications::clearBadge() {
    // The badge belongs to the engine's own notifications, whichever scheduler was chosen.
    if (isEnabled_)
        services_.engine.notifications().setBadgeNumber(0);
}

// The pointer leads into config_ and is valid only as long as this object.
const NotificationOptions* ZMLocalNotifications::definition(std::string_view name) const {
    const auto found = config_.definitions.find(name);
    return found == config_.definitions.end() ? nullptr : &found->second;
}

std::optional<ZMLocalNotifications::UTCDate> ZMLocalNotifications::formatUTCDate(WallTime time) {
    const auto seconds = calendarSeconds(time);
    std::tm utc{};
    if (!seconds || !gmtime_r(&*seconds, &utc))
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0, while UTCDate holds both as written, which
    // is also what registerUTC() takes.
    return UTCDate{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec};
}

std::optional<ZMLocalNotifications::UTCDate> ZMLocalNotifications::getUTCDate() const {
    return formatUTCDate(services_.engine.wallClock().now());
}

} // namespace mw::zm
