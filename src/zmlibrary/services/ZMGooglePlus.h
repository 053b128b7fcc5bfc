#pragma once

#include "base/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace mw {
class Rect;
}

namespace mw::zm {

struct CoreServices;

/// The maker's +1 button extension. Its points are in native view units.
class ZMNGooglePlus {
public:
    virtual ~ZMNGooglePlus() = default;

    virtual void init(const std::string& bundleId) = 0;
    virtual bool createPlusOneButton(double x, double y, int size, int annotationType) = 0;
    virtual void removePlusOneButton() = 0;
};

/// Puts the social network's +1 button over the game: the extension's on a device that serves the
/// "google" store, and a red rectangle of its size in debug builds and where the extension is missing.
class ZMGooglePlus {
public:
    static constexpr int ButtonSizeSmall = 0;
    static constexpr int ButtonSizeMedium = 1;
    static constexpr int ButtonSizeTall = 2;
    static constexpr int ButtonSizeStandard = 3;
    static constexpr int AnnotationTypeNone = 0;
    static constexpr int AnnotationTypeBubble = 1;
    static constexpr int AnnotationTypeInline = 2;

    /// How the device's native views measure the content, as the device information reports it.
    struct NativeUnits {
        std::function<Vec2(Vec2 contentPoint)> convertHostPointToNative;
        /// Native units by content unit, across and down.
        std::function<Vec2()> calculateHostToNativeScale;
        /// Nothing where the device reports none.
        std::function<std::optional<double>()> approximateDpi;
    };

    ZMGooglePlus(const CoreServices& services, NativeUnits units);
    ~ZMGooglePlus();

    /// The anchor is a fraction of the button's width and height: (0, 0) puts its top left corner on the
    /// point. The answer says whether a button was placed.
    bool newPlusOneButton(double x, double y, int size = ButtonSizeStandard,
                          int annotationType = AnnotationTypeNone, double anchorX = 0, double anchorY = 0);
    void removePlusOneButton();
    [[nodiscard]] bool isVisible() const { return native_ || placeholder_; }

    /// In points of 1/160 inch.
    [[nodiscard]] static Size buttonSize(int size, int annotationType);

private:
    void removeRectangle();

    const CoreServices& services_;
    NativeUnits units_;
    ZMNGooglePlus* native_ = nullptr;
    bool placeholder_ = false;
    Vec2 placeholderScale_;
    std::shared_ptr<Rect> rectangle_;
};

} // namespace mw::zm
