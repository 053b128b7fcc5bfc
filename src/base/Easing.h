/// Easing curves. Each maps the elapsed share of a duration, 0 to 1, to the share of the way covered.
#pragma once

#include <functional>
#include <string_view>

namespace mw {

using Easing = std::function<double(double)>;

namespace easing {

/// The shapes that the families are made from; each starts slowly.
namespace shape {
double sine(double t);
double quad(double t);
double cubic(double t);
double quart(double t);
double quint(double t);
double expo(double t);
double circ(double t);
double back(double t);
double elastic(double t);
double bounce(double t);
} // namespace shape

using Curve = double (*)(double);

/// The shape turned about its middle, so that it ends slowly.
template <Curve Shape>
double out(double t) {
    return 1 - Shape(1 - t);
}

/// `First` for the first half of the way and `Second` for the rest.
template <Curve First, Curve Second>
double joined(double t) {
    return t < 0.5 ? First(2 * t) / 2 : 0.5 + Second(2 * t - 1) / 2;
}

double linear(double t);
/// Goes all the way in the first half and comes back in the second, so it ends where it began.
double continuousLoop(double t);

inline constexpr Curve inSine = shape::sine;
inline constexpr Curve outSine = out<inSine>;
inline constexpr Curve inOutSine = joined<inSine, outSine>;
inline constexpr Curve outInSine = joined<outSine, inSine>;

inline constexpr Curve inQuad = shape::quad;
inline constexpr Curve outQuad = out<inQuad>;
inline constexpr Curve inOutQuad = joined<inQuad, outQuad>;
inline constexpr Curve outInQuad = joined<outQuad, inQuad>;

inline constexpr Curve inCubic = shape::cubic;
inline constexpr Curve outCubic = out<inCubic>;
inline constexpr Curve inOutCubic = joined<inCubic, outCubic>;
inline constexpr Curve outInCubic = joined<outCubic, inCubic>;

inline constexpr Curve inQuart = shape::quart;
inline constexpr Curve outQuart = out<inQuart>;
inline constexpr Curve inOutQuart = joined<inQuart, outQuart>;
inline constexpr Curve outInQuart = joined<outQuart, inQuart>;

inline constexpr Curve inQuint = shape::quint;
inline constexpr Curve outQuint = out<inQuint>;
inline constexpr Curve inOutQuint = joined<inQuint, outQuint>;
inline constexpr Curve outInQuint = joined<outQuint, inQuint>;

inline constexpr Curve inExpo = shape::expo;
inline constexpr Curve outExpo = out<inExpo>;
inline constexpr Curve inOutExpo = joined<inExpo, outExpo>;
inline constexpr Curve outInExpo = joined<outExpo, inExpo>;

inline constexpr Curve inCirc = shape::circ;
inline constexpr Curve outCirc = out<inCirc>;
inline constexpr Curve inOutCirc = joined<inCirc, outCirc>;
inline constexpr Curve outInCirc = joined<outCirc, inCirc>;

inline constexpr Curve inBack = shape::back;
inline constexpr Curve outBack = out<inBack>;
inline constexpr Curve inOutBack = joined<inBack, outBack>;
inline constexpr Curve outInBack = joined<outBack, inBack>;

inline constexpr Curve inElastic = shape::elastic;
inline constexpr Curve outElastic = out<inElastic>;
inline constexpr Curve inOutElastic = joined<inElastic, outElastic>;
inline constexpr Curve outInElastic = joined<outElastic, inElastic>;

inline constexpr Curve inBounce = shape::bounce;
inline constexpr Curve outBounce = out<inBounce>;
inline constexpr Curve inOutBounce = joined<inBounce, outBounce>;
inline constexpr Curve outInBounce = joined<outBounce, inBounce>;

/// The curve of a name such as "outBack", or null. For names that come from data.
[[nodiscard]] Curve byName(std::string_view name);

/// The curve with its in and out swapped, such as outQuad for inQuad; any other curve is its own.
[[nodiscard]] Curve counterpart(Curve curve);

} // namespace easing
} // namespace mw
