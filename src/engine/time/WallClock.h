#pragma once

#include "base/Time.h"

#include <cmath>
#include <cstdint>
#include <ctime>
#include <optional>

namespace mw {

/// The calendar's clock: it runs while the game is suspended or closed, and the player can set it back.
class WallClock {
public:
    /// Follows the system's clock, or, given a start, stands still until it is advanced.
    explicit WallClock(std::optional<WallTime> start = {}) : virtualStart_(start) {}

    [[nodiscard]] WallTime now() const {
        return (virtualStart_ ? *virtualStart_ : WallTime(std::chrono::system_clock::now())) + shift_;
    }
    /// Seconds since the Unix epoch, the form in which instants are saved.
    [[nodiscard]] double epochSeconds() const { return now().time_since_epoch().count(); }

    [[nodiscard]] bool isVirtual() const { return virtualStart_.has_value(); }
    /// Moves the clock, also backwards.
    void advance(Seconds by) { shift_ += by; }

private:
    std::optional<WallTime> virtualStart_;
    Seconds shift_{};
};

/// Whether a calendar can show the instant: from 1970 to the end of the year 9999, where a second is still
/// counted exactly. A clock that reads anything else, infinity and NaN among it, is set wrong, and nothing
/// that counts on the clock should believe it.
[[nodiscard]] inline bool isCalendarTime(WallTime time) {
    constexpr double kEndOfTheYear9999 = 253'402'300'800;
    // NaN fails both comparisons.
    const double seconds = time.time_since_epoch().count();
    return seconds >= 0 && seconds < kEndOfTheYear9999;
}

static_assert(sizeof(std::time_t) >= sizeof(std::int64_t), "a calendar time must fit the system's time");

/// The whole seconds since the Unix epoch, rounded down, of an instant that a calendar can show; none for any
/// other. Turning any other into a whole number is undefined, so every such turn goes through here.
[[nodiscard]] inline std::optional<std::time_t> calendarSeconds(WallTime time) {
    if (!isCalendarTime(time))
        return std::nullopt;
    return static_cast<std::time_t>(std::floor(time.time_since_epoch().count()));
}

} // namespace mw
