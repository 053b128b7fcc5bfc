#pragma once

#include "engine/native/Host.h"

#include <memory>
#include <vector>

namespace mw {

/// A host without a display, which only records what it is asked to do to the desktop.
/// It makes its graphics context when the first picture is wanted.
class OffscreenHost : public Host {
public:
    OffscreenHost();
    ~OffscreenHost() override;

    Bitmap rasterize(const Batch& batch, PixelSize size) override;
    bool openURL(const std::string& url) override;
    bool canOpenURL(const std::string&) override { return canOpenURLs; }
    bool copyText(const std::string& text) override;
    std::filesystem::path picturesFolder() const override { return pictures; }
    void setIdleTimer(bool enabled) override { idleTimer = enabled; }
    void vibrate() override { ++vibrations; }
    void showNotification(const std::string& text) override { shownNotifications.push_back(text); }

    std::vector<std::string> openedURLs;
    std::vector<std::string> shownNotifications;
    bool canOpenURLs = true;
    std::string clipboard;
    std::filesystem::path pictures;
    bool idleTimer = true;
    int vibrations = 0;

private:
    struct Graphics;
    std::unique_ptr<Graphics> graphics_;
};

} // namespace mw
