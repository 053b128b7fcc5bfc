#pragma once

#include "base/Geometry.h"
#include "engine/native/Popups.h"

namespace mw {
class Engine;
}

namespace mw::zm {
class ZMStyle;
}

namespace mw::game {

/// Turns a part of the screen into a PNG file at the device's full resolution, stamped with the game's logo.
class Camera {
public:
    Camera(Engine& engine, const zm::ZMStyle& style) : engine_(engine), style_(style) {}

    /// Draws apart from the screen, so the player sees nothing of what is hidden or added for the photo.
    /// An earlier file of the name is replaced.
    [[nodiscard]] Result<StoredFile> takePicture(const Bounds& bounds, StoredFile file = {"temp.png"}) const;

private:
    Engine& engine_;
    const zm::ZMStyle& style_;
};

} // namespace mw::game
