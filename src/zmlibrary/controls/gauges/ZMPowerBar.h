#pragma once

#include "zmlibrary/controls/TweenedGroup.h"
#include "zmlibrary/controls/gauges/Travel.h"
#include "zmlibrary/style/PanelStyles.h"

namespace mw {
class EventBus;
}

namespace mw::zm {

class ZMPowerBar;
struct StyleServices;

/// Sent on the event bus.
struct PowerBarEvent {
    enum class Phase { Start, Pause, Resume, Stop };

    Phase phase = Phase::Start;
    ZMPowerBar* target = nullptr;
    double value = 0;
};

/// The gauge of a timing game: a marker runs back and forth along a bar, from 0 at one end to 100 at the
/// other.
class ZMPowerBar : public TweenedGroup {
public:
    struct Params {
        ImageParams backgroundImage;
        ImageParams markerImage;
        /// Left and top are added to the start of the travel, right and bottom taken from its end.
        Insets markerInset;
        /// Units a millisecond; above 0.
        double speed = 0.25;
        /// The legs of a full run.
        int animationTimes = 10;
        /// The sign of each axis is the direction in which the value grows there.
        Vec2 orientation{0, 1};
    };

    ZMPowerBar(const StyleServices& services, const Params& params);

    /// Not clamped.
    [[nodiscard]] Vec2 getMarkerPositionForValue(double value) const;
    /// Goes by the marker's distance from the end of the travel, so a place beyond either end is mirrored.
    [[nodiscard]] double getValue() const;
    void setValue(double value) { marker_->setPosition(getMarkerPositionForValue(value)); }
    void reset() { setValue(0); }
    void animateMarker(Vec2 to, std::function<void()> onComplete = {});

    /// Makes legs until `finalCount` of them are left, then goes to `finalValue`, if there is one, and stops.
    /// A run that is under way has to be stopped first. One without any move reports its stop before its
    /// start.
    void start(std::optional<int> finalCount = {}, std::optional<double> finalValue = {});
    /// Makes that many legs and then goes to the value.
    void startWithValue(double value, int animationCount = 0) {
        start(animationTimes_ - animationCount, value);
    }

    void stop() override;
    void pause() override;
    void resume() override;

    [[nodiscard]] const Image& marker() const { return *marker_; }

private:
    void run(int legsLeft, std::optional<int> finalCount, std::optional<double> finalValue);
    void announce(PowerBarEvent::Phase phase);

    EventBus& events_;
    std::shared_ptr<Image> marker_;
    Travel travel_;
    double speed_;
    int animationTimes_;
};

} // namespace mw::zm
