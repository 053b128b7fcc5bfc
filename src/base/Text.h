/// Small functions on text. Text is UTF-8 throughout the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mw::text {

[[nodiscard]] bool contains(std::string_view text, std::string_view part);
/// Without leading and trailing ASCII white space.
[[nodiscard]] std::string_view trimmed(std::string_view text);
/// These change ASCII letters only.
[[nodiscard]] std::string lowered(std::string_view text);
[[nodiscard]] std::string uppered(std::string_view text);
[[nodiscard]] std::string replaced(std::string_view text, std::string_view from, std::string_view to);

/// The pieces between separators, empty ones included; they point into `text`.
[[nodiscard]] std::vector<std::string_view> split(std::string_view text, char separator);
[[nodiscard]] std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// The finite number that the whole text spells, white space aside.
[[nodiscard]] std::optional<double> toNumber(std::string_view text);
[[nodiscard]] std::optional<int> toInt(std::string_view text);
/// At most 14 significant digits and no trailing zeros: "3", "0.25".
[[nodiscard]] std::string fromNumber(double number);

/// Malformed bytes become U+FFFD.
[[nodiscard]] std::u32string toCodePoints(std::string_view text);
[[nodiscard]] std::string fromCodePoints(std::u32string_view codePoints);

} // namespace mw::text
