#pragma once

#include "base/Geometry.h"

namespace mw {
struct Device;
class Viewport;
} // namespace mw

namespace mw::zm {

/// The visible area in content units, letterbox bars included; its corner is negative where they lie.
struct ZMScreenDimensions {
    [[nodiscard]] static ZMScreenDimensions measure(const Viewport& viewport, const Device& device);

    [[nodiscard]] Vec2 center() const { return {centerX, centerY}; }
    [[nodiscard]] Size size() const { return {screenWidth, screenHeight}; }
    [[nodiscard]] Bounds bounds() const { return {screenLeft, screenTop, screenRight, screenBottom}; }
    [[nodiscard]] bool isLandscape() const { return screenWidth > screenHeight; }

    double centerX = 0;
    double centerY = 0;
    double screenX = 0;
    double screenY = 0;
    double screenWidth = 0;
    double screenHeight = 0;
    double screenLeft = 0;
    double screenRight = 0;
    double screenTop = 0;
    double screenBottom = 0;
    /// The corner of a centred frame of 320 by 480, or 480 by 320 in landscape.
    double screenFixedXZero = 0;
    double screenFixedYZero = 0;
};

/// The native extension that hides Android's system bars until the player swipes them in.
class ImmersiveMode {
public:
    virtual ~ImmersiveMode() = default;
    virtual void enter() = 0;
};

} // namespace mw::zm
