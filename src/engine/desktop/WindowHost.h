#pragma once

#include "engine/desktop/GlWindow.h"
#include "engine/native/Host.h"
#include "engine/render/Renderer.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace mw {

/// A window of its own, needing no other, for what can't wait for the game, such as why it can't start.
/// Returns once the player has closed it; false, at once, where there is no desktop to show it on.
bool showErrorWindow(const std::string& title, const std::string& message);

/// The desktop window that stands in for the device's screen. It scales the picture to whatever size the
/// player gives it and keeps its proportions.
class WindowHost : public Host {
public:
    /// The device's screen has `pixels`. A `window` that is asked for has just its own; otherwise the window
    /// has the screen's proportions and fits the display. Where the two differ, the picture is fitted in the
    /// window between bars. `meanwhile` is called once the desktop has been reached and before the window and
    /// its drawing context are made, which take most of the time to the first frame: a thread started then
    /// has that time to work in, and one started earlier would slow the desktop's library down as it reads
    /// its own files, each of whose characters it then takes under a lock.
    WindowHost(const std::string& title, PixelSize pixels, std::optional<PixelSize> window,
               const std::function<void()>& meanwhile = {});

    /// The size to report as the device's: the one asked for, or more where the window has more.
    [[nodiscard]] PixelSize devicePixels() const { return devicePixels_; }
    /// A file that can't be read leaves the desktop's default.
    void setIcon(const std::filesystem::path& file);

    /// Shows the batch. Unless `whole`, only what differs from the batch shown last is drawn again where the
    /// window keeps its picture.
    void present(const Batch& batch, bool whole = false);
    /// Turns shares of the window's sides into shares of the picture's.
    [[nodiscard]] Vec2 toPicture(Vec2 shareOfWindow) const;
    /// In the units of mouse events.
    [[nodiscard]] Size windowSize() const;

    Bitmap rasterize(const Batch& batch, PixelSize size) override;
    bool openURL(const std::string& url) override;
    bool canOpenURL(const std::string& url) override;
    bool copyText(const std::string& text) override;
    std::filesystem::path picturesFolder() const override;
    void setIdleTimer(bool enabled) override;
    /// A desktop has nothing to shake.
    void vibrate() override {}
    void showNotification(const std::string& text) override;
    void keepResponding() override;

private:
    [[nodiscard]] PixelSize drawableSize() const;
    [[nodiscard]] Renderer::Area pictureArea() const;

    /// What the window holds.
    struct Shown {
        Batch batch;
        Renderer::Area area;
        PixelSize drawable;
    };

    std::string title_;
    VideoSystem video_;
    GlWindow window_;
    PixelSize devicePixels_;
    std::optional<Shown> shown_;
};

} // namespace mw
