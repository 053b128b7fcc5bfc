/*
 * Finds the step of a rising ladder that a scaled value belongs to by binary search, and builds
 * the play count buckets on the rounding down.
 */
#include "zmlibrary/kits/scores/ZMNormalizer.h"

#include "base/Text.h"

#include <algorithm>

namespace mw::zm {

double ZMNormalizer::normalizeCeil(double value, double scale, std::span<const double> levels) {
    // The search stops one short of the end, so the last step answers for anything larger: by
    // default 22 gives 25, and 1500 gives 1000.
    return *std::lower_bound(levels.begin(), levels.end() - 1, value / scale) * scale;
}

double ZMNormalizer::normalizeFloor(double value, double scale, std::span<const double> levels) {
    // The first step strictly above is sought, so a value equal to a step keeps it.
    const auto above = std::upper_bound(levels.begin(), levels.end(), value / scale);
    return above == levels.begin() ? 0 : above[-1] * scale;
}

ZMScoreNormalizer::PlayCount ZMScoreNormalizer::normalizePlayCount(int playCount) {
    constexpr double kPlayCountLevels[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                           15, 16, 17, 18, 19, 20, 25, 30, 35, 40, 45, 50, 100};
    constexpr int kFirstBucket = 20;
    const double step = ZMNormalizer::normalizeFloor(playCount, 1, kPlayCountLevels);
    if (playCount < kFirstBucket)
        return static_cast<int>(step);
    return text::fromNumber(step) + "+";
}

} // namespace mw::zm
