#pragma once

#include "base/Geometry.h"

namespace mw::zm {

/// The way that the position or the scale of a gauge's part goes between empty and full.
struct Travel {
    /// Of a fill that starts its own size short of `empty`. Only the signs of `orientation` count: on each
    /// axis it is the direction in which the fill moves, if it does.
    [[nodiscard]] static constexpr Travel slidingIn(Size fill, Vec2 orientation, Vec2 empty, Vec2 full) {
        return {empty - stride(fill, orientation), full};
    }

    /// A size as a displacement in the direction of `orientation`.
    [[nodiscard]] static constexpr Vec2 stride(Size size, Vec2 orientation) {
        const auto signOf = [](double direction) { return (direction > 0) - (direction < 0); };
        return {signOf(orientation.x) * size.width, signOf(orientation.y) * size.height};
    }

    /// Not clamped.
    [[nodiscard]] constexpr Vec2 at(double share) const { return empty + (full - empty) * share; }
    [[nodiscard]] double length() const { return (full - empty).length(); }

    Vec2 empty;
    Vec2 full;
};

} // namespace mw::zm
