#pragma once

#include "engine/input/Sensors.h"

#include <optional>
#include <vector>

namespace mw::zm {

struct CoreServices;

/// Sent on the event bus for each reading. Its axes are the screen's, so y points down.
struct AccelerometerControlEvent {
    Vec2 position;
    /// Clamped.
    Vec2 gravity;
    Vec2 instant;
    /// The sum of all instant values so far.
    Vec2 gravityTotal;
};

/// Steers a point within a rectangle by the tilt of the device.
class ZMAccelerometerControl {
public:
    struct Params {
        /// The edges of the range; the screen's where absent.
        std::optional<double> xMin, xMax, yMin, yMax;
        /// The sensitivity.
        double xAcceleration = 1;
        double yAcceleration = 1;
        double xGravityMin = -0.5;
        double xGravityMax = 0.5;
        double yGravityMin = -0.5;
        double yGravityMax = 0.5;
        /// Gravity times this is 1 at the edge of the range.
        double xGravityScale = 2;
        double yGravityScale = 2;
        /// Must not be empty. The first stands in while the device starts in none of them.
        std::vector<Orientation> suportedOrientations{Orientation::Portrait, Orientation::PortraitUpsideDown};
        /// Readings a second.
        double frequency = 10;
    };

    /// Not yet listening.
    ZMAccelerometerControl(const CoreServices& services, Params params);
    ZMAccelerometerControl(const ZMAccelerometerControl&) = delete;
    ZMAccelerometerControl& operator=(const ZMAccelerometerControl&) = delete;

    void activate();
    void deactivate();
    /// Puts the point at the centre of the range.
    void initialize() { output_.position = range_.center(); }
    /// Makes the last reading the zero point.
    void calibrate() { zero_ = last_; }
    /// One that is not supported is ignored.
    void setOrientation(Orientation orientation);

    [[nodiscard]] const AccelerometerControlEvent& output() const { return output_; }

private:
    void read(const AccelerometerEvent& reading);
    [[nodiscard]] Vec2 toScreenAxes(Vec2 change) const;

    EventBus& events_;
    Params params_;
    Bounds range_;
    bool swapsAxes_ = false;
    double sign_ = 1;
    /// These two have their axes swapped already.
    AccelerometerEvent last_;
    AccelerometerEvent zero_;
    AccelerometerControlEvent output_;
    Subscription readings_;
    Subscription rotations_;
};

} // namespace mw::zm
