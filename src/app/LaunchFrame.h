#pragma once

#include "engine/EngineOptions.h"
#include "engine/render/Batch.h"
#include "engine/render/Bitmap.h"

#include <filesystem>
#include <future>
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

/// The launch image, read on a thread of its own while the window is made, which takes most of the time
/// before the first frame.
struct LaunchPicture {
    std::filesystem::path file;
    std::future<Result<Bitmap>> read;
};

/// The picture that `launchFrame` is to show, chosen from the device as the options give it before the window
/// is made; none where it would show none.
[[nodiscard]] std::optional<LaunchPicture> readLaunchPictureAhead(const EngineOptions& options);

/// None on a device that goes to its first screen without the loading content, or that has no launch image.
/// It shows the picture read ahead where that is the one it chooses: a window that makes the device's screen
/// larger than the options said may choose another. Once the frame is shown, `Textures::forgetReadAhead` lets
/// go of a picture that it didn't take.
[[nodiscard]] std::optional<LaunchFrame> launchFrame(Engine& engine,
                                                     std::optional<LaunchPicture> ahead = std::nullopt);

} // namespace mw::app
