#include "base/NumberFormat.h"

#include "base/Text.h"

#include <fmt/printf.h>

namespace mw::text {

std::string formatNumber(std::string_view pattern, double number) {
    constexpr double kLargestWhole = 9e18;
    // The formatter checks the conversion against the type, so the one that fits is found by trying.
    try {
        return fmt::sprintf(pattern, number);
    } catch (const fmt::format_error&) {
        try {
            return std::abs(number) < kLargestWhole ? fmt::sprintf(pattern, static_cast<long long>(number))
                                                    : fromNumber(number);
        } catch (const fmt::format_error&) {
            return fromNumber(number);
        }
    }
}

} // namespace mw::text
