/*
 * Measures time by readings of the engine's clock, not by counting ticks. A repeating timer calls
 * update, which takes the time since referenceTime_ and passes it through incrementTime to
 * setTime, where it is clamped and sent out as an event. Changes of the time all end there, so a
 * reset or a pause of a running chronometer sends an event too.
 */
#include "zmlibrary/controls/timed/ZMChronometer.h"

#include "engine/system/EventBus.h"
#include "zmlibrary/core/CoreServices.h"

namespace mw::zm {
namespace {

constexpr std::string_view kChronometerTimer = "kChronometerTimer";

} // namespace

ZMChronometer::ZMChronometer(const CoreServices& services, const Params& params)
    : engine_(services.engine), params_(params), timer_(services.timers) {
    params_.tick = std::chrono::abs(params.tick);
    reset();
}

void ZMChronometer::start() {
    state_ = State::Running;
    const auto tick = [this] {
        ++tickCount_;
        update();
    };
    timer_.startTimer(kChronometerTimer, params_.tick, tick, kRepeatForever);
}

void ZMChronometer::stop() {
    state_ = State::Stopped;
    timer_.stopTimer(kChronometerTimer);
}

void ZMChronometer::pause() {
    if (state_ != State::Running)
        return;
    state_ = State::Paused;
    timer_.pauseTimer(kChronometerTimer);
    // Counts the part of a tick that has passed since the last update; tickCount_ stays as it is.
    update();
}

void ZMChronometer::resume() {
    if (state_ != State::Paused)
        return;
    state_ = State::Running;
    referenceTime_ = engine_.time();
    timer_.resumeTimer(kChronometerTimer);
}

void ZMChronometer::reset() {
    // The counters are cleared before setTime, whose event carries them. State and timer are
    // untouched, so a running chronometer runs on.
    tickCount_ = 0;
    elapsedTime_ = {};
    referenceTime_ = engine_.time();
    setTime(params_.initialTime);
}

void ZMChronometer::update() {
    // Moved on before the event, so that a listener that pauses does not count the same time again.
    const Seconds now = engine_.time();
    const Seconds passed = now - std::exchange(referenceTime_, now);
    incrementTime(params_.countdown ? -passed : passed);
}

void ZMChronometer::setTime(Seconds value) {
    const Seconds maxTime = params_.maxTime.value_or(Seconds::max());
    time_ = std::min(std::max(value, params_.minTime), maxTime);
    // Tests the value before clamping: a countdown at 1 that loses 3 seconds asks for -2, is held
    // at a minTime of 0 and reports TimeUp.
    const bool isUp = params_.countdown ? value <= params_.minTime : value >= maxTime;
    using enum ChronometerEvent::Phase;
    engine_.events().dispatch(ChronometerEvent{.phase = isUp ? TimeUp : TimeChanged,
                                               .target = this,
                                               .tick = params_.tick,
                                               .tickCount = tickCount_,
                                               .time = time_,
                                               .elapsedTime = elapsedTime_});
}

void ZMChronometer::incrementTime(Seconds delta) {
    // Adds the whole change, even what clamping cuts off: 3 in that countdown, though its time
    // falls by 1.
    elapsedTime_ += std::chrono::abs(delta);
    setTime(time_ + delta);
}

} // namespace mw::zm
