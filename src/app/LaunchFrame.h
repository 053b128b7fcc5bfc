#pragma once

#include "engine/render/Batch.h"

#include <memory>
#include <optional>

namespace mw {
class Engine;
class Node;
} // namespace mw

namespace mw::app {

/// The frame that the window shows before anything else of the game is built: the launch image alone,
/// where the loading content shows it once the game is up behind it.
struct LaunchFrame {
    Batch batch;
    /// Kept until the loading content holds the picture too, so that it is read once.
    std::shared_ptr<Node> picture;
};

/// None on a device that goes to its first screen without the loading content, or that has no launch image.
[[nodiscard]] std::optional<LaunchFrame> launchFrame(Engine& engine);

} // namespace mw::app
