/// Whether the device is online, asked once, and web pop-ups that the simulator stands in for.
#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"

#include <optional>
#include <string>

namespace mw {
class Node;
}

namespace mw::zm {

struct CoreServices;

class ZMInternet {
public:
    /// The platform's own two operations.
    struct WebPopup {
        std::function<void(const Bounds& frame, const std::string& url)> show{};
        std::function<void()> cancel{};
    };

    /// Starts the probe: one request to `probeUrl`, which any reply at all answers.
    ZMInternet(const CoreServices& services, std::string probeUrl, WebPopup platformPopup);
    ZMInternet(const ZMInternet&) = delete;
    ZMInternet& operator=(const ZMInternet&) = delete;

    void checkForInternet();
    /// Absent until the probe has answered.
    [[nodiscard]] std::optional<bool> internet() const { return internet_; }

    /// Runs one of the two now or, newest first, when the probe answers. Gives internet().
    std::optional<bool> executeIfInternet(std::function<void()> connected,
                                          std::function<void()> notConnected);

    /// The simulator shows a plain rectangle in the pop-up's place.
    void showWebPopup(const Bounds& frame, const std::string& url);
    void cancelWebPopup();

private:
    const CoreServices& services_;
    std::string probeUrl_;
    WebPopup platformPopup_;
    std::optional<bool> internet_;
    std::vector<std::function<void(bool)>> waiting_;
    std::weak_ptr<Node> placeholder_;
    Subscription probe_;
};

} // namespace mw::zm
