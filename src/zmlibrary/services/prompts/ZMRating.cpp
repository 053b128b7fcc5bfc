/*
 * Keeps the player's answer, the event counts and the next due date in one settings record, and
 * pushes the feedback content when a configured condition is due. Answers come from direct calls
 * or from the rules' notification centre and are stored with the version code. Starts and resumes
 * only raise the use count; the conditions are checked by logEvent and checkConditionsAndDisplay.
 * An answer silences those checks until a reset, which the constructor does when the answer
 * belongs to an older version.
 */
#include "zmlibrary/services/prompts/ZMRating.h"

#include "base/Json.h"
#include "engine/system/EventBus.h"
#include "engine/time/WallClock.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"
#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/services/ZMContents/ZMContentFeedback.h"
#include "zmlibrary/services/prompts/ZMInteractionManager.h"
#include "zmlibrary/services/prompts/ZMRate.h"
#include "zmlibrary/stage/ZMContentStack.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

#include <ctime>

namespace mw::zm {
namespace {

constexpr std::string_view kStatusKey = "kZMRatingStatus";
constexpr std::string_view kRated = "kApplicationRated";
constexpr std::string_view kCanceled = "kRatingCanceled";
constexpr std::string_view kVersion = "kRatingVersion";

// std::tm counts its years from 1900 and its months from 0, so both are shifted on the way out and
// back.
constexpr int kFirstYear = 1900;

/// The local date, with a day that may lie beyond the month's end. None while the clock reads no calendar
/// time, which has no date.
std::optional<Json> dateAfter(WallTime now, double days) {
    const auto instant = calendarSeconds(now);
    std::tm date{};
    if (!instant || !localtime_r(&*instant, &date))
        return std::nullopt;
    // The day is not carried into the next month here: 28 January plus 7 days is stored as day 35
    // of month 1, which mktime later reads as 4 February.
    return Json{{"year", date.tm_year + kFirstYear},
                {"month", date.tm_mon + 1},
                {"day", date.tm_mday + days},
                {"hour", date.tm_hour},
                {"min", date.tm_min},
                {"sec", date.tm_sec}};
}

double epochSecondsOf(const Json& record) {
    const auto field = [&record](std::string_view name) { return intAt(record, name).value_or(0); };
    std::tm date{};
    // Negative values are raised to 0 before the subtraction, which could otherwise overflow for a
    // damaged record.
    date.tm_year = std::max(field("year"), 0) - kFirstYear;
    date.tm_mon = std::max(field("month"), 0) - 1;
    date.tm_mday = field("day");
    date.tm_hour = field("hour");
    date.tm_min = field("min");
    date.tm_sec = field("sec");
    // The record does not say whether daylight saving time applied, so mktime is left to work it
    // out for that date.
    date.tm_isdst = -1;
    return static_cast<double>(std::mktime(&date));
}

Json toJson(const ZMRating::EventValue& value) {
    return std::visit([](const auto& plain) { return Json(plain); }, value);
}

} // namespace

ZMRating::ZMRating(const LibraryServices& services, ZMRatingConfig config)
    : services_(services), config_(std::move(config)),
      contentStack_(*services.engine.stage().add<ZMContentStack>(services)) {
    // A record without a date gets one counted from now, provided that a number of days is
    // configured.
    if (!status().contains(kEventDays))
        resetDaysEvent();
    // An answer stored under version 12 is dropped when 13 runs. The reset writes the new version,
    // so the next launch leaves the record alone.
    if (const auto answeredOn = numberAt(status(), kVersion);
        answeredOn && answeredOn < services.build.versionCode)
        reset();
    contentStack_.gameObject_start();
    listen();
}

void ZMRating::listen() {
    listeners_.push_back(services_.engine.events().listen<SystemEvent>([this](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::Start || event.type == SystemEvent::Type::Resume)
            count(kEventUses);
    }));

    using namespace promptEvents;
    ZMNotification& rules = services_.interactions.notificationCenter();
    listeners_.push_back(rules.registerPlainListener(kAcceptedRating, [this] { recordAnswer(kRated); }));
    // An accepted mail counts as a cancel just as the refusals do.
    for (const std::string_view refusal : {kRefusedRating, kAcceptedMail, kRefusedMail, kRefusedFeedback})
        listeners_.push_back(rules.registerPlainListener(refusal, [this] { cancelRate(); }));
}

// Const, yet it hands out a writable record, since that lives in the settings and not in this
// object. Anything but an object is replaced by an empty one, so callers can index it at once.
Json& ZMRating::status() const {
    Json& status = services_.settings.get()[kStatusKey];
    if (!status.is_object())
        status = Json::object();
    return status;
}

void ZMRating::recordAnswer(std::string_view key) {
    status()[key] = true;
    status()[kVersion] = services_.build.versionCode;
    services_.settings.save();
}

// Records the success itself, because ZMRate::rate, unlike rateAndNotify, sends no notification
// for the listener to hear.
void ZMRating::rate() {
    if (ZMRate::rate(services_))
        recordAnswer(kRated);
}

bool ZMRating::didRate() const {
    return boolAt(status(), kRated).value_or(false);
}

void ZMRating::cancelRate() {
    recordAnswer(kCanceled);
}

void ZMRating::count(std::string_view eventName) {
    // An event with no stored number starts from 0, so its first count gives 1.
    status()[eventName] = numberAt(status(), eventName).value_or(0) + 1;
}

std::optional<std::string> ZMRating::logEvent(std::string_view eventName,
                                              const std::optional<EventValue>& value) {
    // A given value overwrites the stored one, while calls without a value add up: a custom event
    // configured with 3 is met by the value 3 or by the third plain call.
    if (value)
        status()[eventName] = toJson(*value);
    else
        count(eventName);
    return checkConditionsAndDisplay();
}

std::optional<std::string> ZMRating::dueCondition() const {
    if (didRate() || boolAt(status(), kCanceled).value_or(false))
        return std::nullopt;
    const WallTime now = services_.engine.wallClock().now();
    // A clock set so wrong that it reads no calendar time would make any date due.
    if (const Json& due = member(status(), kEventDays);
        due.is_object() && isCalendarTime(now) && epochSecondsOf(due) <= now.time_since_epoch().count())
        return std::string(kEventDays);
    // This asks for equality, not a minimum: with 10 configured, a count of 10 is due and 11 is
    // not.
    if (config_.usesToPrompt && intAt(status(), kEventUses) == config_.usesToPrompt)
        return std::string(kEventUses);
    for (const auto& [name, values] : config_.customEvents)
        for (const EventValue& value : values)
            if (member(status(), name) == toJson(value))
                return name;
    return std::nullopt;
}

std::optional<std::string> ZMRating::checkConditionsAndDisplay() {
    auto condition = dueCondition();
    if (condition) {
        displayFeedbackAlert();
        // Whichever condition was met, the date moves on from now; a date already past would
        // otherwise be due again at the next check.
        resetDaysEvent();
    }
    return condition;
}

void ZMRating::displayFeedbackAlert() {
    contentStack_.pushContentAndStart(Route::to<ZMContentFeedback>());
}

void ZMRating::reset() {
    status()[kRated] = false;
    status()[kCanceled] = false;
    status()[kVersion] = services_.build.versionCode;
    resetDaysEvent();
    resetEvent(kEventUses);
    for (const auto& [name, values] : config_.customEvents)
        resetEvent(name);
}

void ZMRating::resetEvent(std::string_view eventName) {
    status().erase(eventName);
}

void ZMRating::resetDaysEvent() {
    // With a clock that reads no calendar time the date stays as it was, or absent until the clock is right.
    if (config_.daysToPrompt) {
        if (auto date = dateAfter(services_.engine.wallClock().now(), *config_.daysToPrompt))
            status()[kEventDays] = std::move(*date);
    } else
        resetEvent(kEventDays);
}

} // namespace mw::zm
