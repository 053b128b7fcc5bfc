#pragma once

#include "base/Geometry.h"

#include <string_view>
#include <vector>

namespace mw::zm {

struct ZMDevices;
struct ZMScreenDimensions;

/// A file that the platform may have shown while the program started, and how it lay on the screen.
struct LaunchImage {
    std::string_view file;
    Size size;
    double rotation = 0;
};

/// The candidates on this device, the likeliest first.
[[nodiscard]] std::vector<LaunchImage> launchImages(const ZMDevices& platform,
                                                    const ZMScreenDimensions& screen, double pixelsPerUnit);

} // namespace mw::zm
