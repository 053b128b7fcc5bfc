/// The virtual screen that the game is laid out on.
#pragma once

#include "engine/render/Viewport.h"

namespace mw::zm {

struct ZMDevices;

struct AppContentConfig {
    /// The size of a picture that is meant to fill the screen.
    static constexpr double bgWidth = 512;
    static constexpr double bgHeight = 384;
    static constexpr int fps = 60;

    /// Letterboxed at 320 by 480; a tall screen is filled up to 568, and the television is 270 wide.
    [[nodiscard]] static ContentArea areaFor(PixelSize pixels, const ZMDevices& platform);
};

} // namespace mw::zm
