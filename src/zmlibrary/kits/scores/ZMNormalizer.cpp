#include "zmlibrary/kits/scores/ZMNormalizer.h"

#include "base/Text.h"

#include <algorithm>

namespace mw::zm {

double ZMNormalizer::normalizeCeil(double value, double scale, std::span<const double> levels) {
    return *std::lower_bound(levels.begin(), levels.end() - 1, value / scale) * scale;
}

double ZMNormalizer::normalizeFloor(double value, double scale, std::span<const double> levels) {
    const auto above = std::upper_bound(levels.begin(), levels.end(), value / scale);
    return above == levels.begin() ? 0 : above[-1] * scale;
}

std::string ZMScoreNormalizer::normalizePlayCount(int playCount) {
    constexpr double kBuckets[] = {20, 25, 30, 35, 40, 45, 50, 100};
    const double bucket = ZMNormalizer::normalizeFloor(playCount, 1, kBuckets);
    return bucket > 0 ? text::fromNumber(bucket) + "+" : std::to_string(std::max(playCount, 0));
}

} // namespace mw::zm
