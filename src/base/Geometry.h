/// Points, boxes and affine transforms. y points down and angles are clockwise degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mw {

[[nodiscard]] constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

[[nodiscard]] constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

/// A point or a displacement.
struct Vec2 {
    double x = 0;
    double y = 0;

    [[nodiscard]] double length() const { return std::hypot(x, y); }

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright box, by its edges.
struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    [[nodiscard]] static constexpr Bounds around(Vec2 center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, center.x + size.width / 2,
                center.y + size.height / 2};
    }
    [[nodiscard]] static constexpr Bounds at(Vec2 topLeft, Size size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
    }

    [[nodiscard]] constexpr double width() const { return xMax - xMin; }
    [[nodiscard]] constexpr double height() const { return yMax - yMin; }
    [[nodiscard]] constexpr Size size() const { return {width(), height()}; }
    [[nodiscard]] constexpr Vec2 topLeft() const { return {xMin, yMin}; }
    [[nodiscard]] constexpr Vec2 center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }

    /// The edges count as inside.
    [[nodiscard]] constexpr bool contains(Vec2 point) const {
        return point.x >= xMin && point.x <= xMax && point.y >= yMin && point.y <= yMax;
    }
    /// Boxes that merely touch do not overlap.
    [[nodiscard]] constexpr bool overlaps(const Bounds& other) const {
        return xMin < other.xMax && other.xMin < xMax && yMin < other.yMax && other.yMin < yMax;
    }
    [[nodiscard]] constexpr Bounds united(const Bounds& other) const {
        return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
                std::max(yMax, other.yMax)};
    }
    /// Has a negative extent when the boxes lie apart.
    [[nodiscard]] constexpr Bounds intersected(const Bounds& other) const {
        return {std::max(xMin, other.xMin), std::max(yMin, other.yMin), std::min(xMax, other.xMax),
                std::min(yMax, other.yMax)};
    }

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

/// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then rotates, then moves.
    [[nodiscard]] static Transform compose(Vec2 position, Vec2 scale, double rotation);

    [[nodiscard]] constexpr Vec2 apply(Vec2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    /// The upright box around the transformed corners.
    [[nodiscard]] Bounds apply(const Bounds& box) const;
    [[nodiscard]] constexpr double determinant() const { return a * d - b * c; }
    /// A transform that flattens the plane has no inverse; its stand-in maps everything to the origin.
    [[nodiscard]] Transform inverted() const;

    friend constexpr bool operator==(const Transform&, const Transform&) = default;
    /// Applies `inner` first.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Vec2 origin = outer.apply(Vec2{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

} // namespace mw
