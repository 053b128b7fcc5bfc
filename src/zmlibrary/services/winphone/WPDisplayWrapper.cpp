/*
 * Captures the screen to a file through the platform's channel, which may need several frames to
 * comply. A request is stored in request_, and the frame listener offers it to the channel until
 * the answer is true. Background rendering is off from the request until the capture succeeds.
 * save() builds on this for a node's area, and waitForFile() hears when its file is there.
 */
#include "zmlibrary/services/winphone/WPDisplayWrapper.h"

#include "base/Json.h"
#include "engine/Engine.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Node.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/core/CoreServices.h"

namespace mw::zm {

WPDisplayWrapper::WPDisplayWrapper(const CoreServices& services)
    : services_(services), channel_(services.engine.events()) {
    start();
}

void WPDisplayWrapper::start() {
    frames_ = services_.engine.events().listen<FrameEvent>([this](const FrameEvent&) { tryCapture(); });
}

void WPDisplayWrapper::setBackgroundRendering(bool enabled) const {
    channel_.call("WP8-Display.SetBackgroundRendering", {{"enable", enabled}});
}

void WPDisplayWrapper::captureScreenToFile(std::string path, std::function<void()> callback) {
    captureScreenRegionToFile(std::move(path), {}, std::move(callback));
}

// One request is held at a time, so a new one replaces a request that is still pending.
void WPDisplayWrapper::captureScreenRegionToFile(std::string path, Region region,
                                                 std::function<void()> callback) {
    setBackgroundRendering(false);
    request_ = Request{std::move(path), region, std::move(callback)};
}

void WPDisplayWrapper::tryCapture() {
    if (!request_)
        return;
    const auto& [path, region, callback] = *request_;
    const Json answer = channel_.call("WP8-Display.TryCaptureScreen", {{"filename", path},
                                                                       {"xMin", region.xMin},
                                                                       {"xMax", region.xMax},
                                                                       {"yMin", region.yMin},
                                                                       {"yMax", region.yMax}});
    // Any other answer keeps the request for the next frame.
    if (!isTrue(answer))
        return;
    // The request is taken out before its callback runs, so the callback may ask for another
    // capture without losing it. The references bound above are no longer valid after this.
    const std::function<void()> done = std::exchange(request_, std::nullopt)->callback;
    setBackgroundRendering(true);
    if (done)
        done();
}

void WPDisplayWrapper::save(const Node* node, const std::string& filename, Directory baseDir) {
    fileAvailable_ = false;
    Region region;
    if (node) {
        const ZMScreenDimensions& screen = services_.screen;
        // Converts content units to pixels, measured from the screen's top left corner. With 1280
        // pixels for a screenHeight of 320 the scale is 4, so an xMin of 10 with a screenLeft of
        // -20 becomes 120.
        const double scale = services_.engine.viewport().pixels().height / screen.screenHeight;
        const Bounds bounds = node->contentBounds();
        region = {(bounds.xMin - screen.screenLeft) * scale, (bounds.xMax - screen.screenLeft) * scale,
                  (bounds.yMin - screen.screenTop) * scale, (bounds.yMax - screen.screenTop) * scale};
    }
    const auto path = services_.engine.files().writablePath(filename, baseDir);
    if (!path)
        return;
    captureScreenRegionToFile(path->string(), region, [this] {
        fileAvailable_ = true;
        // The waiting callback is cleared before it runs, so it is called once and may itself
        // start another save.
        if (const auto callback = std::exchange(waiting_, nullptr))
            callback();
    });
}

// Calls back at once if the last save has finished. Otherwise the callback is kept, replacing an
// earlier one that still waits.
void WPDisplayWrapper::waitForFile(std::function<void()> callback) {
    if (fileAvailable_)
        return callback();
    waiting_ = std::move(callback);
}

Bitmap WPDisplayWrapper::captureBounds(const Bounds& bounds) const {
    return services_.engine.captureBounds(bounds);
}

} // namespace mw::zm
