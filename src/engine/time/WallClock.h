#pragma once

#include "base/Time.h"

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

} // namespace mw
