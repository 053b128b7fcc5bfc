/// Screen capture on the second phone platform, which draws in the background and captures when it can.
#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "engine/render/Bitmap.h"
#include "engine/system/Files.h"
#include "zmlibrary/services/winphone/WinPhoneChannel.h"

#include <optional>

namespace mw {
class Node;
}

namespace mw::zm {

struct CoreServices;

/// A request is tried on every frame until the native side has written the file; a newer request replaces an
/// older one. It listens for frames from the start.
class WPDisplayWrapper {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.ZMWPWrappers.WPDisplayWrapper";

    /// In device pixels; all 0 is the whole screen.
    struct Region {
        double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    };

    explicit WPDisplayWrapper(const CoreServices& services);

    void start();
    void stop() { frames_.reset(); }

    void captureScreenToFile(std::string path, std::function<void()> callback);
    void captureScreenRegionToFile(std::string path, Region region, std::function<void()> callback);
    /// Captures what lies under the node, or the whole screen without one, into the file.
    void save(const Node* node, const std::string& filename, Directory baseDir = Directory::Temporary);

    [[nodiscard]] bool isFileAvailable() const { return fileAvailable_; }
    /// Runs once the saved file is there, at once when it already is.
    void waitForFile(std::function<void()> callback);
    [[nodiscard]] Bitmap captureBounds(const Bounds& bounds) const;

private:
    struct Request {
        std::string path;
        Region region;
        std::function<void()> callback;
    };

    void tryCapture();
    void setBackgroundRendering(bool enabled) const;

    const CoreServices& services_;
    WinPhoneChannel channel_;
    std::optional<Request> request_;
    bool fileAvailable_ = false;
    std::function<void()> waiting_;
    Subscription frames_;
};

} // namespace mw::zm
