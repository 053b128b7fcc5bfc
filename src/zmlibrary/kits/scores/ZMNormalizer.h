/// Rounds numbers to the steps of a ladder, so that scores and counts fall into a few buckets.
#pragma once

#include <span>
#include <string>
#include <variant>

namespace mw::zm {

namespace ZMNormalizer {

inline constexpr double kDefaultLevels[] = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  25,  30,
    35, 40, 45, 50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200, 300, 400, 500, 600, 700, 800, 900, 1000};

/// `levels` rises and is not empty; each is multiplied by `scale`. Beyond the last step both give that step.
[[nodiscard]] double normalizeCeil(double value, double scale = 1,
                                   std::span<const double> levels = kDefaultLevels);
/// 0 below the first step.
[[nodiscard]] double normalizeFloor(double value, double scale = 1,
                                    std::span<const double> levels = kDefaultLevels);

} // namespace ZMNormalizer

namespace ZMScoreNormalizer {

[[nodiscard]] inline double normalize(double score, double scale = 1) {
    return ZMNormalizer::normalizeCeil(score, scale);
}
/// A count below 20 as the number itself (0 below 1); from there its step as text: "20+", "25+" and so on up
/// to "50+", and "100+".
using PlayCount = std::variant<int, std::string>;
[[nodiscard]] PlayCount normalizePlayCount(int playCount);

} // namespace ZMScoreNormalizer
} // namespace mw::zm
