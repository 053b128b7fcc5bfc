#include "engine/widgets/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace mw {
namespace {

/// The share of a finger's way that content follows past an end.
constexpr double kOverscrollGive = 0.35;
/// The share of its speed that content keeps each frame past an end.
constexpr double kOverscrollFriction = 0.6;
/// The shares of the remaining way covered each frame.
constexpr double kSpringBack = 0.18;
constexpr double kNudgeShare = 0.25;
/// The weight of the latest frame in the speed of a finger.
constexpr double kSpeedSmoothing = 0.4;
/// Less than this, in units, counts as none.
constexpr double kNegligible = 0.05;

/// A share of a remaining way, or all of it once it is too short to see.
double partOf(double way, double share) {
    return std::abs(way) < kNegligible ? way : way * share;
}

} // namespace

void ScrollAxis::setOverhang(double overhang) {
    overhang_ = std::max(0.0, overhang);
}

double ScrollAxis::clamped(double offset) const {
    return std::clamp(offset, -overhang_, 0.0);
}

void ScrollAxis::jumpTo(double offset) {
    offset_ = lastOffset_ = offset;
    velocity_ = nudgeLeft_ = 0;
}

void ScrollAxis::grab() {
    jumpTo(offset_);
    held_ = true;
    grabOffset_ = clamped(offset_) + (offset_ - clamped(offset_)) / kOverscrollGive;
}

void ScrollAxis::drag(double distance) {
    const double wanted = grabOffset_ + distance;
    offset_ = clamped(wanted) + (bounces_ ? (wanted - clamped(wanted)) * kOverscrollGive : 0);
}

void ScrollAxis::nudge(double distance) {
    velocity_ = 0;
    nudgeLeft_ = clamped(offset_ + nudgeLeft_ + distance) - offset_;
}

void ScrollAxis::step() {
    if (held_) {
        velocity_ += (offset_ - lastOffset_ - velocity_) * kSpeedSmoothing;
        lastOffset_ = offset_;
    } else if (nudgeLeft_ != 0) {
        const double part = partOf(nudgeLeft_, kNudgeShare);
        offset_ += part;
        nudgeLeft_ -= part;
    } else {
        coast();
    }
}

void ScrollAxis::coast() {
    offset_ += velocity_;
    const double wayBack = clamped(offset_) - offset_;
    velocity_ *= wayBack == 0 ? friction_ : kOverscrollFriction;
    if (std::abs(velocity_) < kNegligible)
        velocity_ = 0;
    offset_ =
        bounces_ && std::abs(wayBack) >= kNegligible ? offset_ + wayBack * kSpringBack : clamped(offset_);
}

} // namespace mw
