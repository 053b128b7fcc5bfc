#include "engine/input/Sensors.h"

#include "engine/system/EventBus.h"

namespace mw {
namespace {

/// Sums of sixtieths fall short of a whole by a hair.
constexpr double kRounding = 1e-9;

} // namespace

Sensors::Sensors(EventBus& events)
    : events_(events), frames_(events.listen<FrameEvent>([this](const FrameEvent&) { sample(); })) {}

void Sensors::rotate(Orientation orientation) {
    if (std::exchange(orientation_, orientation) != orientation)
        events_.dispatch(OrientationEvent{orientation});
}

void Sensors::sample() {
    due_ += std::clamp(rate_ * Seconds(kFrameTime).count(), 0.0, 1.0);
    if (due_ + kRounding < 1)
        return;
    due_ -= 1;
    events_.dispatch(reading_);
}

} // namespace mw
