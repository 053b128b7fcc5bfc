/*
 * Chooses the launch image and draws it into a batch of its own, in two passes that have to choose
 * alike. readLaunchPictureAhead works from the options alone and starts the reading on another
 * thread; launchFrame repeats the choice on the real engine and passes that reading to its
 * textures. Both give none for a simulator.
 */
#include "app/LaunchFrame.h"

#include "engine/Engine.h"
#include "engine/render/Textures.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Image.h"
#include "zmlibrary/core/AppContentConfig.h"
#include "zmlibrary/core/ZMDevices.h"
#include "zmlibrary/core/ZMScreenDimensions.h"
#include "zmlibrary/stage/ZMContents/LaunchImage.h"

#include <system_error>

namespace mw::app {

std::optional<LaunchPicture> readLaunchPictureAhead(const EngineOptions& options) {
    // As `launchFrame` chooses, on the viewport that the engine will have.
    const zm::ZMDevices platform = zm::ZMDevices::describe(options.device);
    if (platform.simulator)
        return std::nullopt;
    const Viewport viewport(options.device.pixels,
                            zm::AppContentConfig::areaFor(options.device.pixels, platform));
    const zm::ZMScreenDimensions screen = zm::ZMScreenDimensions::measure(viewport, options.device);
    // The first candidate that exists as a file wins; if none does, the result is none.
    for (const zm::LaunchImage& candidate : zm::launchImages(platform, screen, viewport.pixelsPerUnit())) {
        std::filesystem::path file = options.folders.resources / candidate.file;
        // With an error code the check does not throw, so a path that can't be examined is skipped
        // like a missing one.
        if (std::error_code missing; !std::filesystem::is_regular_file(file, missing))
            continue;
        try {
            // The async policy forces a real thread, where the default could put the reading off
            // until someone asks for it. The lambda copies the path, because the next statement
            // moves it away.
            std::future<Result<Bitmap>> read =
                std::async(std::launch::async, [file] { return Bitmap::loadShipped(file); });
            return LaunchPicture{.file = std::move(file), .read = std::move(read)};
        } catch (const std::system_error&) {
            // No thread to be had: the launch frame reads the picture itself.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<LaunchFrame> launchFrame(Engine& engine, std::optional<LaunchPicture> ahead) {
    // The core layer lays the screen out in just this way when it is built.
    const zm::ZMDevices platform = zm::ZMDevices::describe(engine.device());
    if (platform.simulator)
        return std::nullopt;
    // Has to precede the measuring, which reads the viewport that this changes.
    engine.setContentArea(zm::AppContentConfig::areaFor(engine.device().pixels, platform));
    const zm::ZMScreenDimensions screen = zm::ZMScreenDimensions::measure(engine.viewport(), engine.device());
    // Handed over before the image is created, so that the textures already have the reading when
    // the picture is asked for.
    if (ahead)
        engine.textures().adoptReadAhead(ahead->file, std::move(ahead->read));
    const std::shared_ptr<Image> picture = zm::firstLaunchImage(engine, platform, screen);
    if (!picture)
        return std::nullopt;

    picture->setPosition(screen.center());
    LaunchFrame frame{.picture = picture};
    frame.batch.begin(engine.viewport().screen(), engine.viewport().pixelsPerUnit());
    picture->render(frame.batch, {});
    return frame;
}

} // namespace mw::app
