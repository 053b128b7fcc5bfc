#pragma once

#include <string>

namespace mw {
struct Device;
}

namespace mw::zm {

/// The kind of device that the program runs on. At most one of the six platform flags is set.
struct ZMDevices {
    [[nodiscard]] static ZMDevices describe(const Device& device);

    /// The platform's name in lower case.
    std::string name{};
    bool android = false;
    bool ios = false;
    bool tvOS = false;
    bool win = false;
    bool mac = false;
    bool winphone = false;

    bool iPad = false;
    bool kindle = false;
    bool tablet = false;
    bool simulator = false;
    /// Whether shaders can afford high precision.
    bool shouldEnableHighP = false;
    /// The first number of the platform's version; 0 when it has none.
    int majorVersion = 0;
};

} // namespace mw::zm
