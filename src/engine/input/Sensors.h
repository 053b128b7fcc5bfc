/// How the device is held and moved. Both events are sent on the event bus.
#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "base/Time.h"

namespace mw {

class EventBus;

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

struct OrientationEvent {
    Orientation type = Orientation::Portrait;
};

/// In multiples of the earth's gravity, along the device's own axes whichever way it is held: x to its right
/// and y to its top.
struct AccelerometerEvent {
    Vec2 gravity;
    /// What the player's hand adds to gravity.
    Vec2 instant;
};

/// Until the host says otherwise the device lies still and level.
class Sensors {
public:
    explicit Sensors(EventBus& events);

    [[nodiscard]] Orientation orientation() const { return orientation_; }
    /// Readings a second, at first 10. There is at most one in a frame, and none at a rate of 0.
    void setAccelerometerRate(double rate) { rate_ = rate; }

    // The host feeds these.
    void rotate(Orientation orientation);
    /// Holds for every reading until the next call.
    void accelerate(const AccelerometerEvent& reading) { reading_ = reading; }

private:
    void sample();

    EventBus& events_;
    Orientation orientation_ = Orientation::Portrait;
    AccelerometerEvent reading_;
    double rate_ = 10;
    /// The share of the next reading's interval that has passed.
    double due_ = 0;
    Subscription frames_;
};

} // namespace mw
