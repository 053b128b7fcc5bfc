#pragma once

#include "base/Geometry.h"
#include "engine/system/Device.h"

#include <string_view>

namespace mw {

/// The virtual screen that a game lays itself out on, stated for a portrait device.
struct ContentArea {
    enum class Scale { Letterbox, ZoomStretch };

    double width = 320;
    double height = 480;
    Scale scale = Scale::Letterbox;
};

/// How content units lie on the device's pixels.
class Viewport {
public:
    struct ImageScale {
        std::string_view suffix;
        double density = 1;
    };

    /// On a landscape screen the area's sides are swapped.
    explicit Viewport(PixelSize pixels, ContentArea area = {});

    [[nodiscard]] PixelSize pixels() const { return pixels_; }
    [[nodiscard]] Size contentSize() const { return content_; }
    [[nodiscard]] Vec2 contentCenter() const { return {content_.width / 2, content_.height / 2}; }
    /// The whole screen in content units. Its corner is negative where letterbox bars lie.
    [[nodiscard]] Bounds screen() const { return screen_; }
    [[nodiscard]] double pixelsPerUnit() const { return pixels_.width / screen_.width(); }
    /// "-ipad" from 1.5 pixels to the unit, "-ipadhd" from 4, else no suffix.
    [[nodiscard]] ImageScale imageScale() const;

private:
    PixelSize pixels_;
    Size content_;
    Bounds screen_;
};

} // namespace mw
