#pragma once

#include "base/Geometry.h"

#include <memory>
#include <string_view>
#include <vector>

namespace mw {
class Engine;
class Image;
} // namespace mw

namespace mw::zm {

struct CoreServices;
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

/// The first candidate that loads, covering the screen and for the caller to place; null when none does.
[[nodiscard]] std::shared_ptr<Image> firstLaunchImage(const CoreServices& services);
/// The same before the core layer exists, from the facts that it would hold.
[[nodiscard]] std::shared_ptr<Image> firstLaunchImage(Engine& engine, const ZMDevices& platform,
                                                      const ZMScreenDimensions& screen);

} // namespace mw::zm
