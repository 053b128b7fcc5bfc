/*
 * Turns system and notification events into analytics hits about how the app was opened. Leaving
 * the app stores the time in the settings, and a notification that comes with the next opening
 * reads it to tell how long the player was away. An opening schedules the removal of that time,
 * and one whose address carries parameters is also reported as cross promotion. The hits leave
 * through the shared `eventHits`.
 */
#include "zmlibrary/analytics/AppOpenings.h"

#include "base/Json.h"
#include "engine/native/Notifications.h"
#include "engine/system/Encoding.h"
#include "engine/system/EventBus.h"
#include "engine/time/WallClock.h"
#include "zmlibrary/core/EventHits.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

#include <fmt/format.h>

#include <cmath>

namespace mw::zm {
namespace {

constexpr std::string_view kClosedTimeKey = "kLastClosedAppTime";
constexpr std::string_view kUnknown = "Unknown";
/// Lets a notification that comes with the opening still see how long the player was away.
constexpr Milliseconds kForgetClosingAfter = 100ms;
constexpr Seconds kDay = 24h;

std::string openedVia(std::string_view source) {
    return fmt::format("Opened app via : {}", source);
}

/// What follows the ";" of an address's path.
std::optional<std::string_view> parametersOf(std::string_view url) {
    // The query and fragment are cut off first, so a ";" inside them does not count:
    // "open;abc?x=1" yields "abc", and "open?x=1;abc" yields nothing.
    const std::string_view path = url.substr(0, url.find_first_of("?#"));
    const std::size_t mark = path.find(';');
    return mark == path.npos ? std::nullopt : std::optional(path.substr(mark + 1));
}

} // namespace

AppOpenings::AppOpenings(const StorageServices& services)
    : services_(services), systemEvents_(services.engine.events().listen<SystemEvent>(
                               [this](const SystemEvent& event) { onSystemEvent(event); })),
      notifications_(services.engine.events().listen<NotificationEvent>(
          [this](const NotificationEvent& event) { onNotification(event); })) {}

void AppOpenings::onSystemEvent(const SystemEvent& event) {
    using enum SystemEvent::Type;
    // The time is written only while none is stored, so a Suspend followed by an Exit keeps the
    // earlier moment.
    if (event.type == Open)
        onOpened(event.url);
    else if ((event.type == Suspend || event.type == Exit) &&
             !services_.settings.read<double>(kClosedTimeKey))
        services_.settings.write(kClosedTimeKey, std::floor(services_.engine.wallClock().epochSeconds()));
}

void AppOpenings::onOpened(std::string_view url) {
    forgetClosing_ =
        services_.timers.schedule(kForgetClosingAfter, [this] { services_.settings.remove(kClosedTimeKey); });
    // Unescaping comes after the cut, so an escaped "?" or ";" inside the message does not split
    // it.
    if (const auto parameters = parametersOf(url))
        services_.eventHits.sendEventHit(
            {"ZM-Cross Promotion", openedVia(senderOf(encoding::urlUnescape(*parameters)))});
}

// A message that does not parse, fails the check or names no app is still reported, as "Unknown".
std::string AppOpenings::senderOf(const std::string& message) const {
    const auto decoded = parseJson(message);
    if (!decoded || !isSealed || !isSealed(message))
        return std::string(kUnknown);
    return textAt(member(member(*decoded, "contents"), "data"), "appName").value_or(std::string(kUnknown));
}

// A "pretty" entry in the notification's custom data replaces the default source for local and
// pushed ones alike.
void AppOpenings::onNotification(const NotificationEvent& event) {
    std::string_view source = event.type == NotificationEvent::Type::Local ? kUnknown : "Push Notification";
    if (const auto pretty = event.custom.find("pretty"); pretty != event.custom.end())
        source = pretty->second;

    std::string label;
    if (const auto closed = services_.settings.read<double>(kClosedTimeKey)) {
        // Away for 200000 seconds is 2.31 days, which gives "Days Away: 02". If the clock was set
        // back, the difference is negative and the label stays empty.
        const double days = Seconds(services_.engine.wallClock().epochSeconds() - *closed) / kDay;
        if (days >= 0)
            label = fmt::format("Days Away: {:02.0f}", std::floor(days));
    }
    services_.eventHits.sendEventHit({"ZM-Notifications", openedVia(source), label});
}

} // namespace mw::zm
