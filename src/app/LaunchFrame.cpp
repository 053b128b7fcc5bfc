#include "app/LaunchFrame.h"

#include "engine/Engine.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Image.h"
#include "zmlibrary/core/AppContentConfig.h"
#include "zmlibrary/core/ZMDevices.h"
#include "zmlibrary/core/ZMScreenDimensions.h"
#include "zmlibrary/stage/ZMContents/LaunchImage.h"

namespace mw::app {

std::optional<LaunchFrame> launchFrame(Engine& engine) {
    // The core layer lays the screen out in just this way when it is built.
    const zm::ZMDevices platform = zm::ZMDevices::describe(engine.device());
    if (platform.simulator)
        return std::nullopt;
    engine.setContentArea(zm::AppContentConfig::areaFor(engine.device().pixels, platform));
    const zm::ZMScreenDimensions screen = zm::ZMScreenDimensions::measure(engine.viewport(), engine.device());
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
