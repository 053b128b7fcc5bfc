#pragma once

#include "base/Geometry.h"
#include "engine/native/Popups.h"

namespace mw::zm {
struct StyleServices;
}

namespace mw::game {

/// Turns a part of the screen into a PNG file at the device's full resolution, stamped with the game's logo.
class Camera {
public:
    explicit Camera(const zm::StyleServices& services) : services_(services) {}

    /// Draws apart from the screen, so the player sees nothing of what is hidden or added for the photo.
    /// An earlier file of the name is replaced.
    [[nodiscard]] Result<StoredFile> takePicture(const Bounds& bounds, StoredFile file = {"temp.png"}) const;

private:
    const zm::StyleServices& services_;
};

} // namespace mw::game
