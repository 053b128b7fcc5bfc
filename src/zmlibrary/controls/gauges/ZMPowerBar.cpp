/*
 * Moves a marker to and fro along a bar by chained tweens and reads a value from where it stands.
 * `start` enters `run`, which plays one leg and is called again by that leg's completion callback
 * until it ends in `stop`. The marker's position is the only record of the value.
 */
#include "zmlibrary/controls/gauges/ZMPowerBar.h"

#include "engine/system/EventBus.h"
#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

constexpr double kMaxValue = 100;

} // namespace

ZMPowerBar::ZMPowerBar(const StyleServices& services, const Params& params)
    : TweenedGroup(services.tweens), events_(services.engine.events()), speed_(params.speed),
      animationTimes_(params.animationTimes) {
    const auto background = insert(services.style.newImage(params.backgroundImage));
    marker_ = insert(services.style.newImage(params.markerImage));

    const Vec2 half = Travel::stride(background->boundsInParent().size(), params.orientation) / 2;
    const auto& [left, top, right, bottom] = params.markerInset;
    travel_ = {background->position() - half + Vec2{left, top},
               background->position() + half - Vec2{right, bottom}};
    // Has to come last, since it places the marker by means of `travel_`.
    reset();
}

Vec2 ZMPowerBar::getMarkerPositionForValue(double value) const {
    return travel_.at(value / kMaxValue);
}

double ZMPowerBar::getValue() const {
    // On a travel of 200, a marker with 150 to go gives |200 - 150| / 200, so 25. A travel without
    // length gives 0 instead of a division by zero.
    const double length = travel_.length();
    const double toGo = (travel_.full - marker_->position()).length();
    return length > 0 ? kMaxValue * std::min(1.0, std::abs(length - toGo) / length) : 0;
}

void ZMPowerBar::animateMarker(Vec2 to, std::function<void()> onComplete) {
    // The time follows from the distance, so the speed is the same for any leg: 100 units at 0.25
    // take 400 ms.
    tween(*marker_, {.time = Milliseconds((to - marker_->position()).length() / speed_),
                     .x = to.x,
                     .y = to.y,
                     .onComplete = std::move(onComplete)});
}

void ZMPowerBar::start(std::optional<int> finalCount, std::optional<double> finalValue) {
    run(animationTimes_, finalCount, finalValue);
    announce(PowerBarEvent::Phase::Start);
}

void ZMPowerBar::stop() {
    TweenedGroup::stop();
    announce(PowerBarEvent::Phase::Stop);
}

void ZMPowerBar::pause() {
    TweenedGroup::pause();
    announce(PowerBarEvent::Phase::Pause);
}

void ZMPowerBar::resume() {
    TweenedGroup::resume();
    announce(PowerBarEvent::Phase::Resume);
}

void ZMPowerBar::run(int legsLeft, std::optional<int> finalCount, std::optional<double> finalValue) {
    // An absent `finalCount` equals no number, so the run then lasts until no legs are left and
    // `finalValue` goes unused.
    const bool isFinal = legsLeft == finalCount;
    // Goes by the legs already made: of 10, the first has 10 left and runs outwards, the next has
    // 9 left and runs back.
    const bool outwards = (animationTimes_ - legsLeft) % 2 == 0;
    if (isFinal && finalValue)
        animateMarker(getMarkerPositionForValue(*finalValue), [this] { stop(); });
    else if (isFinal || legsLeft <= 0)
        stop();
    else
        animateMarker(outwards ? travel_.full : travel_.empty,
                      [=, this] { run(legsLeft - 1, finalCount, finalValue); });
}

void ZMPowerBar::announce(PowerBarEvent::Phase phase) {
    events_.dispatch(PowerBarEvent{phase, this, getValue()});
}

} // namespace mw::zm
