#pragma once

#include <string>
#include <string_view>

namespace mw::text {

/// Puts a number into a pattern in the manner of printf, as in "%03d pts" or "%.1f". A whole-number
/// conversion drops the fraction. A pattern that can't take the number gives the number alone.
[[nodiscard]] std::string formatNumber(std::string_view pattern, double number);

} // namespace mw::text
