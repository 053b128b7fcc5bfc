/*
 * Gathers independent helpers for seeding random numbers, finding a minimum and parsing
 * timestamps; the clock seed is meant as input for the seeding function.
 */
#include "zmlibrary/core/util/ZMUtil.h"

#include "base/Random.h"
#include "engine/time/WallClock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace mw::zm {

void setRandomSeed(Random& random, std::uint64_t seed) {
    constexpr int kDiscardedDraws = 5;
    random = Random(seed);
    for (int draw = 0; draw < kDiscardedDraws; ++draw)
        random.bits();
}

std::uint64_t seedFromClock(WallTime now) {
    constexpr int kSeedDigits = 10;
    // A clock that reads no calendar time gives the seed of the epoch.
    auto rest = static_cast<std::uint64_t>(
        isCalendarTime(now) ? std::floor(Milliseconds(now.time_since_epoch()).count()) : 0.0);
    std::uint64_t seed = 0;
    // Digits are taken from the low end, so 1234 becomes 4321, and zeros at the end vanish: 1200
    // becomes 21.
    for (int digit = 0; digit < kSeedDigits && rest > 0; ++digit, rest /= 10)
        seed = seed * 10 + rest % 10;
    return seed;
}

double minElement(std::span<const double> numbers) {
    constexpr double kMinimumOfNothing = 10000;
    return numbers.empty() ? kMinimumOfNothing : *std::min_element(numbers.begin(), numbers.end());
}

Result<WallTime> makeTimeStamp(const std::string& text) {
    std::tm fields{};
    const char* rest = ::strptime(text.c_str(), "%Y-%m-%d", &fields);
    // Any single letter may stand between date and time; a space or a missing time fails.
    const bool hasLetter = rest && std::isalpha(static_cast<unsigned char>(*rest)) != 0;
    rest = hasLetter ? ::strptime(rest + 1, "%H:%M:%S", &fields) : nullptr;

    // Each further digit is worth a tenth of the one before, so ".25" adds 0.2 and 0.05 seconds.
    Seconds fraction{};
    if (rest && *rest == '.')
        for (Seconds unit = 0.1s; std::isdigit(static_cast<unsigned char>(*++rest)) != 0; unit /= 10)
            fraction += (*rest - '0') * unit;

    rest = rest ? ::strptime(rest, "%z", &fields) : nullptr;
    if (!rest || *rest != '\0')
        return Failure{"'" + text + "' is not a date and time"};
    // Read before timegm, which takes the fields as UTC and may overwrite the offset. Subtracting
    // it turns 13:05 at +01:00 into 12:05 UTC.
    const auto offset = fields.tm_gmtoff;
    return WallTime(Seconds(::timegm(&fields) - offset) + fraction);
}

} // namespace mw::zm
