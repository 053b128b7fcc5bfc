#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace mw::test {

/// Readings, in seconds since the epoch, of clocks set so wrong that no calendar shows them.
inline constexpr std::array<double, 8> kAbsurdClocks{
    std::numeric_limits<double>::quiet_NaN(),
    3e19,
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    static_cast<double>(std::numeric_limits<std::int64_t>::max()),
    static_cast<double>(std::numeric_limits<std::int64_t>::min()),
    -3e19,
    -86'400,
};

} // namespace mw::test
