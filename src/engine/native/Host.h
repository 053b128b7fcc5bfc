#pragma once

#include "engine/system/Device.h"

#include <string>

namespace mw {

class Batch;
struct Bitmap;

/// What the engine needs from the place it runs in: a window on the desktop, or no display at all.
class Host {
public:
    virtual ~Host() = default;

    /// Draws the batch's view into a picture of `size` pixels, on a clear ground.
    [[nodiscard]] virtual Bitmap rasterize(const Batch& batch, PixelSize size) = 0;
    /// Hands an address to whatever opens it; false when nothing did.
    [[nodiscard]] virtual bool openURL(const std::string& url) = 0;
    /// While the idle timer is off the screen stays awake.
    virtual void setIdleTimer(bool enabled) = 0;
    virtual void vibrate() = 0;
    /// Tells the player something while the game is out of sight.
    virtual void showNotification(const std::string& text) = 0;
};

} // namespace mw
