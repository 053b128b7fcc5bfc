/*
 * Builds, applies and inverts affine transforms, with the matrix products written out term by
 * term.
 */
#include "base/Geometry.h"

namespace mw {

Transform Transform::compose(Vec2 position, Vec2 scale, double rotation) {
    if (rotation == 0)
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    const double sine = std::sin(toRadians(rotation));
    const double cosine = std::cos(toRadians(rotation));
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

// The extremes of each term add up to the box's edges, so no corner is visited; minmax orders them
// even when a factor is negative.
Bounds Transform::apply(const Bounds& box) const {
    const auto [left, right] = std::minmax({a * box.xMin, a * box.xMax});
    const auto [shearLeft, shearRight] = std::minmax({c * box.yMin, c * box.yMax});
    const auto [top, bottom] = std::minmax({d * box.yMin, d * box.yMax});
    const auto [shearTop, shearBottom] = std::minmax({b * box.xMin, b * box.xMax});
    return {left + shearLeft + tx, top + shearTop + ty, right + shearRight + tx, bottom + shearBottom + ty};
}

// The move is undone through the inverse matrix: doubling with tx 10 inverts to 0.5 and -5, so 3
// goes to 16 and back to 3.
Transform Transform::inverted() const {
    const double det = determinant();
    if (det == 0)
        return {0, 0, 0, 0, 0, 0};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace mw
