/*
 * Refills a credit by the wall clock. check turns the time since the saved refill into whole
 * intervals and hands their number to update, which adds to the credit up to the cap. The count
 * lives in the credits and the refill time in the settings, so only the parameters are held in
 * memory. They come from init, and the operations that need them throw until it has run.
 */
#include "zmlibrary/old/timing/ZMTrialsManagerv1.h"

#include "base/Error.h"
#include "base/Json.h"
#include "engine/time/WallClock.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/ZMCredits.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

#include <algorithm>
#include <cmath>

namespace mw::zm {
namespace {

// Field of the saved record. Under another name an existing record would count as missing, and
// init would start the clock afresh.
constexpr std::string_view kLastUpdateTime = "lastUpdateTime";

} // namespace

void ZMTrialsManagerv1::init(Params params) {
    if (params.trialsCredit.empty())
        throw Error("ERROR : ZMTrialsManager : init - trialsCredit names no credit");
    // check divides by this, so zero has to be turned away.
    if (!(params.updateTime > 0s))
        throw Error("ERROR : ZMTrialsManager : init - updateTime must be above 0");
    params_ = std::move(params);
    const auto current = now();
    if (current && !numberAt(services_.settings.read(kSettingsKey), kLastUpdateTime))
        writeLastUpdateTime(*current);
}

void ZMTrialsManagerv1::check() {
    const auto current = now();
    if (!current)
        return;
    const Seconds elapsed = *current - lastUpdateTime();
    // A clock that was set back gives a negative time and ends here too, leaving the saved time as
    // it is.
    if (elapsed < params().updateTime)
        return;
    // More intervals than the cap could never be granted, and so many would not fit a whole number.
    const auto intervals =
        static_cast<int>(std::min<double>(std::floor(elapsed / params().updateTime), params().maxTrials));
    // With the default 10s, 25s give floor(2.5) = 2 intervals and the other 5s are lost. The time
    // is saved even if update then finds the count full, so waiting at the cap stores up nothing.
    writeLastUpdateTime(*current);
    update(intervals);
}

void ZMTrialsManagerv1::update(std::optional<int> multipleUpdates) {
    const int count = trials();
    // Other code may raise the credit above the cap. Without this return, 53 of 50 would make the
    // minimum below -3 and take credits away. At 48 of 50, five steps of 1 add 2.
    if (count >= params().maxTrials)
        return;
    const int amount = params().trialsForUpdate * multipleUpdates.value_or(1);
    services_.credits.addCredits(params().trialsCredit, std::min(amount, params().maxTrials - count));
}

Seconds ZMTrialsManagerv1::timeToUpdate() const {
    const auto current = now();
    // While there is no calendar time, the full interval is answered.
    return params().updateTime - (current ? *current - lastUpdateTime() : 0s);
}

Seconds ZMTrialsManagerv1::timeToFullTrials() const {
    // 47 of 50 at 10s each gives 30s; the part of the current interval that has already passed is
    // not taken off.
    return isMaxed() ? Seconds{} : (params().maxTrials - trials()) * params().updateTime;
}

const ZMTrialsManagerv1::Params& ZMTrialsManagerv1::params() const {
    if (!params_)
        throw Error("ERROR : ZMTrialsManager : init must come before any other operation");
    return *params_;
}

int ZMTrialsManagerv1::trials() const {
    return services_.credits.wholeCredits(params().trialsCredit);
}

std::optional<WallTime> ZMTrialsManagerv1::now() const {
    const auto seconds = calendarSeconds(services_.engine.wallClock().now());
    return seconds ? std::optional(WallTime(Seconds(*seconds))) : std::nullopt;
}

WallTime ZMTrialsManagerv1::lastUpdateTime() const {
    const auto saved = numberAt(services_.settings.read(kSettingsKey), kLastUpdateTime);
    return saved ? WallTime(Seconds(*saved)) : now().value_or(services_.engine.wallClock().now());
}

void ZMTrialsManagerv1::writeLastUpdateTime(WallTime time) {
    services_.settings.write(kSettingsKey, Json{{kLastUpdateTime, time.time_since_epoch().count()}});
}

} // namespace mw::zm
