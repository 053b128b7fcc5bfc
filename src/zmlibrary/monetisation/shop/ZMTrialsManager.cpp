/*
 * Moves a number of trials, kept as a credit, up or down by a fixed step for each period that has
 * passed. The start of the current period is saved in the settings, and a check compares it with
 * the clock, starts a new period and applies the steps within the limits. The period has to be
 * started once before checks can measure anything, as an unsaved start reads as the present. A
 * clock that gives no calendar time leaves everything as it is.
 */
#include "zmlibrary/monetisation/shop/ZMTrialsManager.h"

#include "base/Json.h"
#include "engine/time/WallClock.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/ZMCredits.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mw::zm {
namespace {

constexpr std::string_view kLastUpdateTime = "lastUpdateTime";
constexpr Seconds kNever{std::numeric_limits<double>::infinity()};

} // namespace

void ZMTrialsManager::init() {
    const auto current = now();
    // A saved start is kept, so time that passed while the app was closed still counts.
    if (current && !numberAt(services_.settings.read(params_.key), kLastUpdateTime))
        startPeriod(*current, Save::Now);
}

void ZMTrialsManager::check(Save when) {
    const auto current = now();
    if (!current)
        return;
    // At the limit no time is saved up: the period starts again at each check, so the next step
    // comes a full period after the last check that found the limit reached.
    if (isAtItsEnd())
        startPeriod(*current, Save::Later);
    const Seconds passed = *current - getLastUpdateTime();
    // Guards the division below against a period of zero, and also stops here when the clock was
    // set back and the time is negative.
    if (params_.updateTime <= 0s || passed < params_.updateTime)
        return;
    startPeriod(*current, Save::Later);
    // Whole periods only: with a period of 600 s, 1500 s give 2 steps, and the new period starts
    // now.
    update(std::floor(passed / params_.updateTime), when);
}

void ZMTrialsManager::update(double times, Save when) {
    const int current = getCurrentTrials();
    // Computed as a double, so a very long absence can't overflow an int before the limits apply:
    // 3 trials, a step of 1 and 4 periods want 7, and a maximum of 5 makes it 5.
    const double wanted = current + params_.trialsForUpdate * times;
    const int trials =
        static_cast<int>(std::max<double>(params_.minTrials, std::min<double>(params_.maxTrials, wanted)));
    if (trials != current)
        services_.credits.setCredits(params_.trialsCredit, trials, when);
}

ZMTrialsManager::ClockCheck ZMTrialsManager::checkForNegativeTime(bool shouldFix) {
    const Seconds passed = elapsed();
    // The clock is known to give a time here, as the elapsed time is zero without one. The result
    // still describes the time before the fix.
    if (passed < 0s && shouldFix)
        startPeriod(*now(), Save::Later);
    return {.isNegative = passed < 0s, .absolute = std::chrono::abs(passed), .elapsed = passed};
}

int ZMTrialsManager::getCurrentTrials() const {
    return services_.credits.wholeCredits(params_.trialsCredit);
}

int ZMTrialsManager::addCurrentTrials(int amount) {
    services_.credits.addCredits(params_.trialsCredit, amount);
    return getCurrentTrials();
}

WallTime ZMTrialsManager::getLastUpdateTime() const {
    const auto saved = numberAt(services_.settings.read(params_.key), kLastUpdateTime);
    return saved ? WallTime(Seconds(*saved)) : now().value_or(services_.engine.wallClock().now());
}

Seconds ZMTrialsManager::timeToTrials(int trials) const {
    // Widened before the subtraction, so that extreme counts can't overflow.
    const double missing = static_cast<double>(trials) - getCurrentTrials();
    if (missing == 0)
        return {};
    // The steps lead away from the wanted number, or there are none. With a step of -1, going from
    // 5 to 3 gives -2 times -1, which is positive, and takes 2 periods.
    if (missing * params_.trialsForUpdate <= 0)
        return kNever;
    return isAtItsEnd() ? Seconds{} : params_.updateTime * missing / params_.trialsForUpdate;
}

std::optional<WallTime> ZMTrialsManager::now() const {
    const auto seconds = calendarSeconds(services_.engine.wallClock().now());
    return seconds ? std::optional(WallTime(Seconds(*seconds))) : std::nullopt;
}

Seconds ZMTrialsManager::elapsed() const {
    const auto current = now();
    return current ? *current - getLastUpdateTime() : 0s;
}

bool ZMTrialsManager::isAtItsEnd() const {
    // Which limit is the end depends on the sign of the step; a step of zero has no end.
    return (params_.trialsForUpdate > 0 && isMaxed()) || (params_.trialsForUpdate < 0 && isMin());
}

void ZMTrialsManager::startPeriod(WallTime start, Save when) {
    // Stored in whole seconds, with any fraction cut off.
    const auto seconds = static_cast<std::int64_t>(start.time_since_epoch().count());
    services_.settings.write(params_.key, Json{{kLastUpdateTime, seconds}}, when);
}

} // namespace mw::zm
