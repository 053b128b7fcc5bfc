#include "engine/desktop/WindowHost.h"

#include "base/Time.h"
#include "engine/desktop/UserFolders.h"
#include "engine/desktop/Utf8Environment.h"
#include "engine/net/Url.h"
#include "engine/render/Surface.h"
#include "engine/system/Process.h"

#include <SDL.h>

namespace mw {
namespace {

/// The video system, once `then` has run: what is to start between reaching the desktop and making the
/// window.
const VideoSystem& reached(const VideoSystem& video, const std::function<void()>& then) {
    if (then)
        then();
    return video;
}

PixelSize scaled(PixelSize size, double factor) {
    return {static_cast<int>(std::lround(size.width * factor)),
            static_cast<int>(std::lround(size.height * factor))};
}

double scaleToFit(PixelSize inner, PixelSize outer) {
    return std::min(1.0 * outer.width / inner.width, 1.0 * outer.height / inner.height);
}

PixelSize fittedToDisplay(PixelSize size) {
    constexpr double kShareOfDisplay = 0.9;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return size;
    return scaled(size, kShareOfDisplay * scaleToFit(size, {usable.w, usable.h}));
}

/// Each pixel the mean of four.
Bitmap halved(const Bitmap& picture) {
    Bitmap half = Bitmap::blank({picture.size.width / 2, picture.size.height / 2});
    const std::size_t row = std::size_t{4} * picture.size.width;
    for (int y = 0; y < half.size.height; ++y)
        for (int x = 0; x < half.size.width; ++x)
            for (std::size_t channel = 0; channel < 4; ++channel) {
                const std::size_t at = 2 * y * row + 8 * x + channel;
                half.bytes[std::size_t{4} * (y * half.size.width + x) + channel] =
                    static_cast<std::uint8_t>((picture.bytes[at] + picture.bytes[at + 4] +
                                               picture.bytes[at + row] + picture.bytes[at + row + 4] + 2) /
                                              4);
            }
    return half;
}

/// The opener hands a scheme that nothing answers to to the browser, and calls that a success.
bool hasHandler(const std::string& scheme) {
    return process::start(
        {"sh", "-c", R"sh(test -n "$(xdg-mime query default "x-scheme-handler/$0")")sh", scheme}, 2s);
}

} // namespace

bool showErrorWindow(const std::string& title, const std::string& message) {
    // Under X11 the box is drawn in the charset of the locale that the environment names, and the texts are
    // UTF-8.
    const Utf8Environment utf8;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

WindowHost::WindowHost(const std::string& title, PixelSize pixels, std::optional<PixelSize> window,
                       const std::function<void()>& meanwhile)
    : title_(title), window_(reached(video_, meanwhile), title, window ? *window : fittedToDisplay(pixels),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      devicePixels_(pixels) {
    SDL_GL_SetSwapInterval(1);
    SDL_EnableScreenSaver();

    const double surplus = scaleToFit(window.value_or(pixels), drawableSize());
    if (surplus > 1 && window) {
        // On a dense display a window is measured in units of several pixels.
        const PixelSize units = scaled(*window, 1 / surplus);
        SDL_SetWindowSize(window_.handle(), units.width, units.height);
    } else if (surplus > 1) {
        devicePixels_ = scaled(pixels, surplus);
    }
}

void WindowHost::setIcon(const std::filesystem::path& file) {
    Result<Bitmap> picture = Bitmap::load(file);
    if (!picture)
        return;
    // A desktop shows a window's icon at a few dozen pixels; sending it larger only slows the start.
    constexpr int kMostSide = 128;
    Bitmap icon = std::move(*picture);
    while (icon.size.width >= 2 * kMostSide && icon.size.height >= 2 * kMostSide)
        icon = halved(icon);
    std::vector<std::uint8_t> straight = icon.straightAlpha();
    if (const Surface surface = surfaceOver(straight.data(), icon.size))
        SDL_SetWindowIcon(window_.handle(), surface.get());
}

void WindowHost::present(const Batch& batch, bool whole) {
    const Renderer::Area area = pictureArea();
    const PixelSize drawable = drawableSize();
    Renderer& renderer = window_.renderer();
    // A window that has changed its size holds nothing of what was drawn before.
    if (!window_.keepsPicture() || whole || !shown_ || shown_->area != area || shown_->drawable != drawable) {
        shown_.reset();
        renderer.drawToWindow(batch, area);
    } else {
        const std::vector<Bounds> changed = batch.changedAreas(shown_->batch);
        // The pictures that only the batch before drew go before the new ones are read.
        shown_->batch.begin(shown_->batch.view(), shown_->batch.pixelsPerUnit());
        renderer.drawChangesToWindow(batch, area, changed);
    }
    SDL_GL_SwapWindow(window_.handle());
    renderer.prepareAhead();
    if (!window_.keepsPicture())
        return;
    if (!shown_)
        shown_.emplace();
    shown_->batch = batch;
    shown_->area = area;
    shown_->drawable = drawable;
}

Vec2 WindowHost::toPicture(Vec2 shareOfWindow) const {
    const PixelSize whole = drawableSize();
    const Renderer::Area area = pictureArea();
    return {(shareOfWindow.x * whole.width - area.x) / area.size.width,
            (shareOfWindow.y * whole.height - area.y) / area.size.height};
}

Size WindowHost::windowSize() const {
    PixelSize size;
    SDL_GetWindowSize(window_.handle(), &size.width, &size.height);
    return {1.0 * size.width, 1.0 * size.height};
}

PixelSize WindowHost::drawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_.handle(), &size.width, &size.height);
    return size;
}

Renderer::Area WindowHost::pictureArea() const {
    const PixelSize whole = drawableSize();
    const PixelSize fitted = scaled(devicePixels_, scaleToFit(devicePixels_, whole));
    const PixelSize size{std::max(1, fitted.width), std::max(1, fitted.height)};
    return {(whole.width - size.width) / 2, (whole.height - size.height) / 2, size};
}

Bitmap WindowHost::rasterize(const Batch& batch, PixelSize size) {
    return window_.renderer().drawToBitmap(batch, size);
}

bool WindowHost::openURL(const std::string& url) {
    return canOpenURL(url) && process::start({"xdg-open", url});
}

bool WindowHost::canOpenURL(const std::string& url) {
    // An address starts with its scheme, so the opener can't take it for an option or a relative path.
    const Url address = Url::parse(url);
    return address.isWeb() || address.scheme == "file" ||
           (!address.scheme.empty() && hasHandler(address.scheme));
}

bool WindowHost::copyText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::filesystem::path WindowHost::picturesFolder() const {
    const char* const home = std::getenv("HOME");
    const char* const config = std::getenv("XDG_CONFIG_HOME");
    if (!home || !*home)
        return {};
    return picturesFolderOf(home, config && *config ? config : std::filesystem::path(home) / ".config");
}

void WindowHost::showNotification(const std::string& text) {
    // A desktop without a notification service gets the window's own call for attention.
    if (!process::start({"notify-send", "--app-name", title_, "--", title_, text}))
        SDL_FlashWindow(window_.handle(), SDL_FLASH_UNTIL_FOCUSED);
}

void WindowHost::keepResponding() {
    // Answers the window manager's pings; the events wait in the queue for the main loop.
    SDL_PumpEvents();
}

void WindowHost::setIdleTimer(bool enabled) {
    if (enabled)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

} // namespace mw
