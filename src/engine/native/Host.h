#pragma once

#include "engine/system/Device.h"

#include <filesystem>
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
    /// Whether anything is set up to open addresses of this one's scheme.
    [[nodiscard]] virtual bool canOpenURL(const std::string& url) = 0;
    /// Puts a text on the clipboard.
    [[nodiscard]] virtual bool copyText(const std::string& text) = 0;
    /// Where the player keeps pictures. It need not exist yet, and is empty when it can't be told.
    [[nodiscard]] virtual std::filesystem::path picturesFolder() const = 0;
    /// While the idle timer is off the screen stays awake.
    virtual void setIdleTimer(bool enabled) = 0;
    virtual void vibrate() = 0;
    /// Tells the player something while the game is out of sight.
    virtual void showNotification(const std::string& text) = 0;
    /// Answers the desktop during a wait of the game's one thread, as for a save that another program holds,
    /// so that the window isn't taken for hung; what the player does meanwhile is heard after the wait.
    virtual void keepResponding() {}
};

} // namespace mw
