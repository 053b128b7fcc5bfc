/// What a device says about itself. The desktop makes these facts up, and tests supply any they like.
#pragma once

#include <optional>
#include <string>

namespace mw {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(PixelSize, PixelSize) = default;
};

struct Device {
    std::string platformName = "Android";
    std::string platformVersion = "9";
    std::string model = "Desktop Phone";
    std::string architecture = "x86_64";
    bool simulator = false;
    /// The screen as it lies when the program starts. It stays the same when the window is resized.
    PixelSize pixels{640, 1136};
    std::optional<double> widthInInches = 2.5;
    std::optional<double> heightInInches = 4.4;
    /// The language of the interface, as in "pt-BR".
    std::string locale = "en-US";
    std::string deviceId = "desktop";

    /// The two halves of `locale`: "pt" and "BR". The country may be empty.
    [[nodiscard]] std::string language() const;
    [[nodiscard]] std::string country() const;

    [[nodiscard]] static Device phone() { return {}; }
    [[nodiscard]] static Device tablet();
    [[nodiscard]] static Device television();
    [[nodiscard]] static Device simulatedPhone();
};

} // namespace mw
