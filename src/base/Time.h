/// The durations and instants that the whole program counts in. All are fractional.
#pragma once

#include <chrono>

namespace mw {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// An instant of the calendar, held as seconds since the Unix epoch.
using WallTime = std::chrono::time_point<std::chrono::system_clock, Seconds>;

/// Logic advances in steps of this length, whatever the display's rate.
inline constexpr Milliseconds kFrameTime{1000.0 / 60};

} // namespace mw
