/// Small functions on points, random draws and bit sets. Angles here are radians.
#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace mw {
class Node;
class Random;
} // namespace mw

namespace mw::zm {

inline constexpr double kRadiansToDegrees = toDegrees(1);
inline constexpr double kDegreesToRadians = toRadians(1);

[[nodiscard]] double distanceBetweenTwoPoints(Vec2 p1, Vec2 p2);
/// Edges and corners are inside; a triangle without area holds nothing.
[[nodiscard]] bool pPointInTriangle(Vec2 p, Vec2 t1, Vec2 t2, Vec2 t3);
[[nodiscard]] bool pPointInRect(Vec2 p, Vec2 r1, Vec2 r2, Vec2 r3, Vec2 r4);
/// The rim is outside.
[[nodiscard]] bool pPointInCircle(Vec2 p, Vec2 center, double radius);
/// Where `p` projects on the line: 0 at `p1`, 1 at `p2`. 0 when the two coincide.
[[nodiscard]] double closestPointOnLineU(Vec2 p, Vec2 p1, Vec2 p2);
[[nodiscard]] Vec2 closestPointOnLineSegment(Vec2 p, Vec2 p1, Vec2 p2);
[[nodiscard]] double distanceToLineSegment(Vec2 p, Vec2 p1, Vec2 p2);
/// These measure to the outline, also from inside.
[[nodiscard]] double distanceToBox(Vec2 p, Vec2 topLeft, Vec2 topRight, Vec2 bottomLeft, Vec2 bottomRight);
[[nodiscard]] double distanceToRect(Vec2 p, const Bounds& rect);
/// Touching edges count.
[[nodiscard]] bool rectIntersectsRect(const Bounds& r1, const Bounds& r2);
/// A box of the object's size on stage, centred on its origin whatever its anchor.
[[nodiscard]] Bounds getObjectRect(const Node& object);

[[nodiscard]] double vectorNorm(Vec2 v);
/// The zero vector stays zero.
[[nodiscard]] Vec2 normalizeVector(Vec2 v);
[[nodiscard]] Vec2 rotateVector(Vec2 v, double angle);

/// The mean of `count` uniform draws, which clusters around the middle of the range.
[[nodiscard]] double normalRandom(Random& random, double initial, double final, int count = 25);
/// A random point of an arc of the ellipse with half-axes `a` and `b`, turned by `fi`.
[[nodiscard]] Vec2 drawPointOnElipsis(Random& random, double a, double b, double angleStart, double angleVar,
                                      double fi);

/// An index drawn with a chance in proportion to its weight; nothing when no weight is positive.
[[nodiscard]] std::optional<std::size_t> drawIndexFromWeights(Random& random,
                                                              const std::vector<double>& weights);

template <class T>
struct WeightedEntry {
    T number{};
    double freq = 0;
};

template <class T>
[[nodiscard]] std::optional<T> drawNumberFromDistribution(Random& random,
                                                          const std::vector<WeightedEntry<T>>& entries) {
    std::vector<double> weights;
    weights.reserve(entries.size());
    for (const auto& entry : entries)
        weights.push_back(entry.freq);
    const auto index = drawIndexFromWeights(random, weights);
    return index ? std::optional<T>(entries[*index].number) : std::nullopt;
}

[[nodiscard]] double factorial(int n);
/// The smallest prime above `n`, for `n` from 0 to 112.
[[nodiscard]] std::optional<int> nextPrime(int n);

/// Bits are counted from 1, the lowest first; there are 64.
using BitSet = std::uint64_t;

[[nodiscard]] BitSet bitMask(std::initializer_list<bool> bits);
[[nodiscard]] bool getBit(BitSet bits, int index);
[[nodiscard]] BitSet setBit(BitSet bits, int index, bool value);

/// Replaces one bit by `combine(bit, value)`.
template <class Combine>
[[nodiscard]] BitSet modifyBit(Combine combine, BitSet bits, int index, bool value) {
    return setBit(bits, index, combine(getBit(bits, index), value));
}

[[nodiscard]] BitSet andBit(BitSet bits, int index, bool value);
[[nodiscard]] BitSet orBit(BitSet bits, int index, bool value);
[[nodiscard]] BitSet xandBit(BitSet bits, int index, bool value);
[[nodiscard]] BitSet xorBit(BitSet bits, int index, bool value);

/// Each index of the range with its bit. Throws when `firstIndex` lies above `lastIndex`.
[[nodiscard]] std::vector<std::pair<int, bool>> bitRange(BitSet bits, int firstIndex, int lastIndex);
[[nodiscard]] std::vector<std::pair<int, bool>> bitRange(BitSet bits, int lastIndex);

} // namespace mw::zm
