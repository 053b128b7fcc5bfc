/*
 * Draws batches through one hidden window, kept for later pictures, and answers other requests
 * from public fields that a caller may set beforehand and read afterwards.
 */
#include "engine/desktop/OffscreenHost.h"

#include "engine/desktop/GlWindow.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

#include <SDL_video.h>

namespace mw {

// `window` is built from `video`, so `video` must stay declared first; it is then also destroyed
// last.
struct OffscreenHost::Graphics {
    VideoSystem video{"offscreen"};
    GlWindow window{video, "", {16, 16}, SDL_WINDOW_HIDDEN};
};

OffscreenHost::OffscreenHost() = default;

OffscreenHost::~OffscreenHost() = default;

Bitmap OffscreenHost::rasterize(const Batch& batch, PixelSize size) {
    if (!graphics_)
        graphics_ = std::make_unique<Graphics>();
    return graphics_->window.renderer().drawToBitmap(batch, size);
}

bool OffscreenHost::openURL(const std::string& url) {
    if (canOpenURLs)
        openedURLs.push_back(url);
    return canOpenURLs;
}

bool OffscreenHost::copyText(const std::string& text) {
    clipboard = text;
    return true;
}

} // namespace mw
