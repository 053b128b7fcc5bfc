/// Easings made out of other easings. Like every easing they map a share of the time to a share of the way.
#pragma once

#include "base/Easing.h"
#include "base/Time.h"

#include <vector>

namespace mw::zm::ZMEasing {

using easing::continuousLoop;

/// Stays at the start.
[[nodiscard]] double constantFrom(double t);
/// Stays at one share of the way.
[[nodiscard]] Easing constant(double share);
/// Follows the Bézier curve of these control values; 0 is the start and 1 the end.
[[nodiscard]] Easing bezier1D(const std::vector<double>& controls);

/// Forward at double speed, then backward.
[[nodiscard]] Easing loopEasing(Easing inner);
/// Shifted in time, wrapping around; `duration` is that of the transition it is meant for.
[[nodiscard]] Easing phaseEasing(Easing inner, Milliseconds phase, Milliseconds duration);
[[nodiscard]] Easing phaseFracEasing(Easing inner, double phaseFrac);
/// Backward in time.
[[nodiscard]] Easing reverseEasing(Easing inner);
/// From the end value to the start value.
[[nodiscard]] Easing mirrorEasing(Easing inner);

/// The piece between two shares of the time, stretched to run the whole way in the whole time. A piece that
/// ends where it begins stays there.
[[nodiscard]] Easing chopEasing(Easing inner, double startFrac, double endFrac);
/// The same piece with its range fixed: the value itself, at a time of a duration.
[[nodiscard]] std::function<double(Milliseconds time, Milliseconds duration)>
chopEasing1D(Easing inner, double startFrac, double endFrac, Milliseconds duration, double start,
             double change);

/// `first` forward over the first half, `second` backward over the rest.
[[nodiscard]] Easing zigZagEasings(Easing first, Easing second);
/// `first` and then `second`, each over the whole way.
[[nodiscard]] Easing concatEasingsFrac(Easing first, Easing second, double fraction = 0.5);

} // namespace mw::zm::ZMEasing
