/*
 * Turns accelerometer readings into a point within a rectangle and sends it on the event bus.
 * `setOrientation` settles how the sensor's axes map to the screen's; `read` applies that,
 * subtracts the calibrated zero point, clamps the gravity and scales it to a place. The
 * constructor only prepares this state, and events are heard between `activate` and `deactivate`.
 */
#include "zmlibrary/controls/input/ZMAccelerometerControl.h"

#include "engine/input/Input.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/core/CoreServices.h"

namespace mw::zm {
namespace {

double within(double value, double least, double most) {
    // Should `least` exceed `most`, the result is `most`, a case in which `std::clamp` would be
    // undefined.
    return std::min(std::max(value, least), most);
}

/// `lean` is -1 at the low edge and 1 at the high one.
double placeAt(double lean, double low, double high) {
    // In a range from 0 to 320, a lean of 0.5 gives (320 + 160) / 2 = 240, and a lean of 3 is held
    // at 320.
    return within((low + high + lean * (high - low)) / 2, low, high);
}

} // namespace

// The range is read from the member `params_`, as the argument has been moved from by then.
ZMAccelerometerControl::ZMAccelerometerControl(const CoreServices& services, Params params)
    : events_(services.engine.events()),
      params_(std::move(params)), range_{params_.xMin.value_or(services.screen.screenLeft),
                                         params_.yMin.value_or(services.screen.screenTop),
                                         params_.xMax.value_or(services.screen.screenRight),
                                         params_.yMax.value_or(services.screen.screenBottom)} {
    if (params_.suportedOrientations.empty())
        throw Error("ERROR : GameControl : addAccelerometerControl - Suported orientations is empty!");
    Sensors& sensors = services.engine.input().sensors();
    sensors.setAccelerometerRate(params_.frequency);
    // Sets a valid mapping first, which the device's own orientation replaces unless the next call
    // ignores it.
    setOrientation(params_.suportedOrientations.front());
    setOrientation(sensors.orientation());
    initialize();
}

void ZMAccelerometerControl::activate() {
    readings_ = events_.listen<AccelerometerEvent>([this](const AccelerometerEvent& event) { read(event); });
    rotations_ = events_.listen<OrientationEvent>(
        [this](const OrientationEvent& event) { setOrientation(event.type); });
}

void ZMAccelerometerControl::deactivate() {
    readings_.reset();
    rotations_.reset();
}

void ZMAccelerometerControl::setOrientation(Orientation orientation) {
    using enum Orientation;
    // Lying flat does not tell which way the screen is turned, so the former mapping stays, even
    // if the list contains such a value.
    const bool liesFlat = orientation == FaceUp || orientation == FaceDown;
    if (liesFlat || std::ranges::count(params_.suportedOrientations, orientation) == 0)
        return;
    swapsAxes_ = orientation == LandscapeLeft || orientation == LandscapeRight;
    sign_ = orientation == Portrait || orientation == LandscapeLeft ? 1 : -1;
}

void ZMAccelerometerControl::read(const AccelerometerEvent& reading) {
    const auto mapped = [this](Vec2 raw) { return swapsAxes_ ? Vec2{raw.y, raw.x} : raw; };
    // Stored after the swap, so that `calibrate` can copy it as it is and both sides of the
    // subtractions below have the same axes.
    last_ = {mapped(reading.gravity), mapped(reading.instant)};

    const Vec2 gravity = toScreenAxes(last_.gravity - zero_.gravity);
    output_.gravity = {within(gravity.x, params_.xGravityMin, params_.xGravityMax),
                       within(gravity.y, params_.yGravityMin, params_.yGravityMax)};
    output_.instant = toScreenAxes(last_.instant - zero_.instant);
    // Grows with each reading; neither `initialize` nor `calibrate` sets it back.
    output_.gravityTotal += output_.instant;
    // With a scale of 2, a gravity of 0.25 leans halfway to the edge, and the default limit of 0.5
    // reaches it exactly.
    output_.position = {placeAt(params_.xGravityScale * output_.gravity.x, range_.xMin, range_.xMax),
                        placeAt(params_.yGravityScale * output_.gravity.y, range_.yMin, range_.yMax)};
    // A copy, since a listener may destroy the control.
    events_.dispatch(AccelerometerControlEvent(output_));
}

Vec2 ZMAccelerometerControl::toScreenAxes(Vec2 change) const {
    // The y axis is negated because the screen's points down. `sign_` then turns both axes round
    // for PortraitUpsideDown and LandscapeRight.
    return Vec2{params_.xAcceleration * change.x, -params_.yAcceleration * change.y} * sign_;
}

} // namespace mw::zm
