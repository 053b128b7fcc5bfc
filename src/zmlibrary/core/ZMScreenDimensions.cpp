/*
 * Turns the viewport's screen into a flat set of figures, after cutting off the strip that one
 * device model covers and placing a fixed-size frame around the remaining centre.
 */
#include "zmlibrary/core/ZMScreenDimensions.h"

#include "engine/render/Viewport.h"

namespace mw::zm {
namespace {

/// The first Kindle Fire draws its soft keys over the bottom of the screen.
constexpr double kKindleBarHeight = 10;
constexpr Size kPortraitFrame{320, 480};
constexpr Size kLandscapeFrame{480, 320};

} // namespace

ZMScreenDimensions ZMScreenDimensions::measure(const Viewport& viewport, const Device& device) {
    const double bar = device.model == "Kindle Fire" ? kKindleBarHeight : 0;
    Bounds visible = viewport.screen();
    // Y grows downwards, so a smaller yMax takes the strip off the bottom.
    visible.yMax -= bar;
    // Half the bar keeps the centre in the middle of what is left: a content centre of (160, 240)
    // becomes (160, 235), and the portrait frame then starts at (0, -5). A square area counts as
    // portrait.
    const Vec2 center = viewport.contentCenter() - Vec2{0, bar / 2};
    const Bounds frame =
        Bounds::around(center, visible.height() < visible.width() ? kLandscapeFrame : kPortraitFrame);
    return {.centerX = center.x,
            .centerY = center.y,
            .screenX = visible.xMin,
            .screenY = visible.yMin,
            .screenWidth = visible.width(),
            .screenHeight = visible.height(),
            .screenLeft = visible.xMin,
            .screenRight = visible.xMax,
            .screenTop = visible.yMin,
            .screenBottom = visible.yMax,
            .screenFixedXZero = frame.xMin,
            .screenFixedYZero = frame.yMin};
}

} // namespace mw::zm
