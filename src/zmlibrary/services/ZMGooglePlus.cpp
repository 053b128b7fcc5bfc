/*
 * Shows a +1 button through the native extension, as a rectangle on the stage, or as both at once.
 * The constructor decides which, once, and newPlusOneButton() then places each from the same size
 * table but in its own units: native units scaled by the screen's density, and content units
 * scaled by placeholderScale_.
 */
#include "zmlibrary/services/ZMGooglePlus.h"

#include "engine/native/Extensions.h"
#include "engine/scene/Group.h"
#include "engine/scene/Shapes.h"
#include "zmlibrary/core/CoreServices.h"

#include <array>

namespace mw::zm {
namespace {

// Also stands in for an unknown density, which makes the scale 1.
constexpr double kPointsPerInch = 160;
constexpr Color kPlaceholderColor{1, 0, 0};

/// By annotation, then by size in the order of the size constants: small, medium, tall, standard.
constexpr std::array<std::array<Size, 4>, 3> kSizes{{
    {{{24, 15}, {32, 20}, {50, 20}, {38, 24}}},
    {{{70, 15}, {90, 20}, {50, 60}, {106, 24}}},
    {{{450, 15}, {450, 20}, {450, 20}, {450, 24}}},
}};

} // namespace

// Arguments outside the table throw std::out_of_range; a negative one turns into a huge index and
// throws too. Size 3 with annotation 0 gives 38 by 24.
Size ZMGooglePlus::buttonSize(int size, int annotationType) {
    return kSizes.at(static_cast<std::size_t>(annotationType)).at(static_cast<std::size_t>(size));
}

ZMGooglePlus::ZMGooglePlus(const CoreServices& services, NativeUnits units)
    : services_(services), units_(std::move(units)) {
    const bool debug = services.config.debug;
    // Leaving here keeps native_ null and placeholder_ false, so isVisible() is false and
    // newPlusOneButton() places nothing.
    if (!services.config.store.google &&
        !(debug && (services.platform.simulator || services.platform.android)))
        return;

    native_ = services.engine.extensions().find<ZMNGooglePlus>();
    // A debug build with the extension shows both, so the two positions can be compared.
    placeholder_ = !native_ || debug;
    Console& console = services.engine.console();
    if (native_) {
        console.print("ZMGooglePlus: using NativeModule with bundle '" + services.config.androidBundle + "'");
        native_->init(services.config.androidBundle);
    } else {
        console.print("ZMGooglePlus :: Warning :: The native extension ZMNGooglePlus is missing.");
    }
    if (placeholder_) {
        console.print("ZMGooglePlus: using DummyModule");
        placeholderScale_ = units_.calculateHostToNativeScale();
    }
}

// The stage holds the rectangle as well, so letting go of rectangle_ alone would leave it on the
// screen.
ZMGooglePlus::~ZMGooglePlus() {
    removeRectangle();
}

bool ZMGooglePlus::newPlusOneButton(double x, double y, int size, int annotationType, double anchorX,
                                    double anchorY) {
    const Size button = buttonSize(size, annotationType);
    bool placed = false;
    if (native_) {
        // At 320 dpi the scale is 2, so a 38 by 24 button with anchors of 0.5 starts 38 left of
        // and 24 above the converted point. The anchor offset is in native units, hence it is
        // subtracted after the conversion.
        const double scale = units_.approximateDpi().value_or(kPointsPerInch) / kPointsPerInch;
        const Vec2 point = units_.convertHostPointToNative({x, y});
        placed =
            native_->createPlusOneButton(point.x - anchorX * button.width * scale,
                                         point.y - anchorY * button.height * scale, size, annotationType);
    }
    if (placeholder_) {
        // Without this a second call would lose hold of the first rectangle and leave it on the
        // stage.
        removeRectangle();
        const Size shown{button.width * placeholderScale_.x, button.height * placeholderScale_.y};
        rectangle_ = services_.engine.stage().add<Rect>(
            Bounds::at({x - anchorX * shown.width, y - anchorY * shown.height}, shown));
        rectangle_->setFillColor(kPlaceholderColor);
        placed = true;
    }
    return placed;
}

void ZMGooglePlus::removePlusOneButton() {
    if (native_)
        native_->removePlusOneButton();
    removeRectangle();
}

void ZMGooglePlus::removeRectangle() {
    // The member is cleared first, so calling this again does nothing, while the temporary keeps
    // the rectangle alive during removeSelf().
    if (rectangle_)
        std::exchange(rectangle_, nullptr)->removeSelf();
}

} // namespace mw::zm
