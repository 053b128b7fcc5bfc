#pragma once

#include "engine/system/Device.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace mw {

class Renderer;

/// Keeps SDL's video system started. Throws `Error` when there is no display.
class VideoSystem {
public:
    /// Null leaves the choice of the driver to SDL.
    explicit VideoSystem(const char* driver = nullptr);
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem();
};

/// An SDL window with a graphics context and a renderer on it. Throws `Error` when they can't be had.
class GlWindow {
public:
    GlWindow(const VideoSystem& video, const std::string& title, PixelSize size, std::uint32_t flags);
    ~GlWindow();

    [[nodiscard]] SDL_Window* handle() const { return window_.get(); }
    /// Whether what is drawn into the window stays there after a swap, to be drawn over in the next frame.
    [[nodiscard]] bool keepsPicture() const { return keepsPicture_; }
    /// Makes the context current.
    [[nodiscard]] Renderer& renderer();

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::unique_ptr<Renderer> renderer_;
    bool keepsPicture_ = false;
};

} // namespace mw
