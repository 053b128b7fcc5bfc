/*
 * Stateless helpers for points, random draws and bits; a draw changes nothing but the generator
 * passed in. The distances build on one another: a box takes the nearest of its four sides, and a
 * side clamps the projection on its line. Bit operations go through `bitAt`, which settles what
 * happens to an index out of range.
 */
#include "zmlibrary/core/ZMMath.h"

#include "base/Error.h"
#include "base/Random.h"
#include "engine/scene/Node.h"

#include <fmt/core.h>

#include <functional>

namespace mw::zm {
namespace {

constexpr double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// An index outside 1 to 64 yields an empty mask, so `getBit` answers false and `setBit` changes
// nothing. The check also prevents a shift by 64 or more, which is undefined.
constexpr BitSet bitAt(int index) {
    return index >= 1 && index <= 64 ? BitSet{1} << (index - 1) : 0;
}

constexpr bool isPrime(int n) {
    // Trying divisors up to the square root is enough, as a larger one would pair with a smaller.
    for (int divisor = 2; divisor * divisor <= n; ++divisor)
        if (n % divisor == 0)
            return false;
    return n >= 2;
}

} // namespace

double distanceBetweenTwoPoints(Vec2 p1, Vec2 p2) {
    return (p2 - p1).length();
}

// Solves p = t1 + u(t3 - t1) + v(t2 - t1). Dividing by the signed area makes the result
// independent of the winding. In (0,0), (4,0), (0,4) the point (1,1) gives u = v = 0.25, which is
// inside.
bool pPointInTriangle(Vec2 p, Vec2 t1, Vec2 t2, Vec2 t3) {
    const double area = cross(t3 - t1, t2 - t1);
    if (area == 0)
        return false;
    const double u = cross(p - t1, t2 - t1) / area;
    const double v = cross(t3 - t1, p - t1) / area;
    return u >= 0 && v >= 0 && u + v <= 1;
}

// Three triangles cover the rectangle whether its corners go around or come row by row.
bool pPointInRect(Vec2 p, Vec2 r1, Vec2 r2, Vec2 r3, Vec2 r4) {
    return pPointInTriangle(p, r1, r2, r3) || pPointInTriangle(p, r1, r3, r4) ||
           pPointInTriangle(p, r2, r3, r4);
}

bool pPointInCircle(Vec2 p, Vec2 center, double radius) {
    return distanceBetweenTwoPoints(p, center) < radius;
}

// Not clamped, so points beyond the ends give values below 0 or above 1. For a line from (0,0) to
// (4,0), the point (6,3) gives 24 / 16 = 1.5.
double closestPointOnLineU(Vec2 p, Vec2 p1, Vec2 p2) {
    const Vec2 line = p2 - p1;
    return line == Vec2{} ? 0 : dot(p - p1, line) / dot(line, line);
}

Vec2 closestPointOnLineSegment(Vec2 p, Vec2 p1, Vec2 p2) {
    // Clamping turns a projection beyond an end into that end: 1.5 becomes 1, the point `p2`.
    return p1 + (p2 - p1) * std::clamp(closestPointOnLineU(p, p1, p2), 0.0, 1.0);
}

double distanceToLineSegment(Vec2 p, Vec2 p1, Vec2 p2) {
    return distanceBetweenTwoPoints(p, closestPointOnLineSegment(p, p1, p2));
}

double distanceToBox(Vec2 p, Vec2 topLeft, Vec2 topRight, Vec2 bottomLeft, Vec2 bottomRight) {
    return std::min(
        {distanceToLineSegment(p, topLeft, topRight), distanceToLineSegment(p, bottomLeft, bottomRight),
         distanceToLineSegment(p, topLeft, bottomLeft), distanceToLineSegment(p, topRight, bottomRight)});
}

double distanceToRect(Vec2 p, const Bounds& rect) {
    return distanceToBox(p, {rect.xMin, rect.yMin}, {rect.xMax, rect.yMin}, {rect.xMin, rect.yMax},
                         {rect.xMax, rect.yMax});
}

bool rectIntersectsRect(const Bounds& r1, const Bounds& r2) {
    return r2.xMin <= r1.xMax && r2.xMax >= r1.xMin && r2.yMin <= r1.yMax && r2.yMax >= r1.yMin;
}

Bounds getObjectRect(const Node& object) {
    return Bounds::around(object.localToContent({}), object.contentBounds().size());
}

double vectorNorm(Vec2 v) {
    return v.length();
}

Vec2 normalizeVector(Vec2 v) {
    return v == Vec2{} ? v : v / v.length();
}

Vec2 rotateVector(Vec2 v, double angle) {
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {cos * v.x - sin * v.y, sin * v.x + cos * v.y};
}

// More draws narrow the spread, by the square root of `count`. `count` must be at least 1, as the
// sum is divided by it.
double normalRandom(Random& random, double initial, double final, int count) {
    double sum = 0;
    for (int draw = 0; draw < count; ++draw)
        sum += random.between(initial, final);
    return sum / count;
}

Vec2 drawPointOnElipsis(Random& random, double a, double b, double angleStart, double angleVar, double fi) {
    // This is the parameter of the ellipse, not the direction seen from its centre; the two differ
    // between the axes unless `a` equals `b`.
    const double angle = angleStart + angleVar * random.unit();
    return rotateVector({a * std::cos(angle), b * std::sin(angle)}, fi);
}

// Walks the weights, using up a random share of their total. With {1, 0, 3} and a draw of 0.5 the
// rest is 2; the first entry leaves 1, the second is skipped and the third is drawn. Negative
// weights count as 0.
std::optional<std::size_t> drawIndexFromWeights(Random& random, const std::vector<double>& weights) {
    double total = 0;
    for (const double weight : weights)
        total += std::max(weight, 0.0);

    // Should rounding leave a sliver of the draw over, it falls to the last entry that has a chance.
    double rest = total * random.unit();
    std::optional<std::size_t> drawn;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        // Without this a rest of 0 would select an entry of weight 0.
        if (weights[index] <= 0)
            continue;
        drawn = index;
        if (weights[index] >= rest)
            break;
        rest -= weights[index];
    }
    return drawn;
}

// Answers 1 for 0, which `bezier1D` relies on. A double, because 13! no longer fits in 32 bits.
double factorial(int n) {
    double product = 1;
    for (int factor = 2; factor <= n; ++factor)
        product *= factor;
    return product;
}

std::optional<int> nextPrime(int n) {
    constexpr int kLargestIndex = 112;
    if (n < 0 || n > kLargestIndex)
        return std::nullopt;
    // Steps before testing, so a prime is not its own answer: 7 gives 11.
    do
        ++n;
    while (!isPrime(n));
    return n;
}

// The first value becomes the lowest bit: {true, false, true} is 5. Values after the 64th are
// dropped by `setBit`.
BitSet bitMask(std::initializer_list<bool> bits) {
    BitSet mask = 0;
    int index = 0;
    for (const bool bit : bits)
        mask = setBit(mask, ++index, bit);
    return mask;
}

bool getBit(BitSet bits, int index) {
    return (bits & bitAt(index)) != 0;
}

BitSet setBit(BitSet bits, int index, bool value) {
    return value ? bits | bitAt(index) : bits & ~bitAt(index);
}

BitSet andBit(BitSet bits, int index, bool value) {
    return modifyBit(std::logical_and(), bits, index, value);
}

BitSet orBit(BitSet bits, int index, bool value) {
    return modifyBit(std::logical_or(), bits, index, value);
}

// Sets the bit when it agrees with `value` and clears it otherwise, the opposite of `xorBit`.
BitSet xandBit(BitSet bits, int index, bool value) {
    return modifyBit(std::equal_to(), bits, index, value);
}

BitSet xorBit(BitSet bits, int index, bool value) {
    return modifyBit(std::not_equal_to(), bits, index, value);
}

// Both ends are included, and indices outside 1 to 64 are listed as false.
std::vector<std::pair<int, bool>> bitRange(BitSet bits, int firstIndex, int lastIndex) {
    if (firstIndex > lastIndex)
        throw Error(fmt::format("ZMMath : bitRange : ERROR : index interval [{},{}] is empty.", firstIndex,
                                lastIndex));
    std::vector<std::pair<int, bool>> range;
    for (int index = firstIndex; index <= lastIndex; ++index)
        range.emplace_back(index, getBit(bits, index));
    return range;
}

std::vector<std::pair<int, bool>> bitRange(BitSet bits, int lastIndex) {
    // Answers an empty list here, where the other overload would throw.
    if (lastIndex < 1)
        return {};
    return bitRange(bits, 1, lastIndex);
}

} // namespace mw::zm
