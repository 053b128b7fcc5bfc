/*
 * Computes the basic easing shapes and looks curves up by name or by their opposite. The header
 * turns and joins these shapes into the out, inOut and outIn families, which relies on each shape
 * giving 0 at 0 and 1 at 1. Curves are plain function pointers, so they can be kept in constant
 * tables and compared.
 */
#include "base/Easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace mw::easing {

double shape::sine(double t) {
    // The cosine of a rounded half pi isn't quite 0, so the end is returned as exactly 1.
    return t >= 1 ? 1 : 1 - std::cos(t * std::numbers::pi / 2);
}

double shape::quad(double t) {
    return t * t;
}

double shape::cubic(double t) {
    return t * t * t;
}

double shape::quart(double t) {
    return t * t * t * t;
}

double shape::quint(double t) {
    return t * t * t * t * t;
}

double shape::expo(double t) {
    // The power alone would start at 2^-10, about 0.001, so 0 is given outright.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

double shape::circ(double t) {
    // Keeps the root real if `t` strays past 1.
    return 1 - std::sqrt(std::fmax(0, 1 - t * t));
}

double shape::back(double t) {
    constexpr double kOvershoot = 1.70158; // a tenth of the way
    // Negative at first: it dips to about -0.1 near t = 0.42 before it climbs to 1.
    return t * t * (t + kOvershoot * (t - 1));
}

double shape::elastic(double t) {
    constexpr double kPeriod = 0.3;
    // The cosine is 1 at the end, and `expo` shrinks the swings towards the start, where the
    // result is 0.
    return expo(t) * std::cos((t - 1) * 2 * std::numbers::pi / kPeriod);
}

double shape::bounce(double t) {
    // Arcs of a falling ball, counted back from the end; each is half as wide as the one before.
    const double fall = (1 - t) * 2.75;
    // Each height is the square of half the arc's width, so the arcs meet at 0: the one that peaks
    // at 1.5 with 1/4 spans 1 to 2. At t = 0.5, `fall` is 1.375 and the result is 0.234375.
    const auto arc = [fall](double peakAt, double height) {
        return height - (fall - peakAt) * (fall - peakAt);
    };
    if (fall < 1)
        return arc(0, 1);
    if (fall < 2)
        return arc(1.5, 1.0 / 4);
    return fall < 2.5 ? arc(2.25, 1.0 / 16) : arc(2.625, 1.0 / 64);
}

double linear(double t) {
    return t;
}

double continuousLoop(double t) {
    return t < 0.5 ? 2 * t : 2 - 2 * t;
}

// The match is exact, including case. A curve added to the header can be found from data only once
// it is listed here too.
Curve byName(std::string_view name) {
    static constexpr std::pair<std::string_view, Curve> kCurves[] = {
        {"linear", linear},
        {"continuousLoop", continuousLoop},
        {"inSine", inSine},
        {"outSine", outSine},
        {"inOutSine", inOutSine},
        {"outInSine", outInSine},
        {"inQuad", inQuad},
        {"outQuad", outQuad},
        {"inOutQuad", inOutQuad},
        {"outInQuad", outInQuad},
        {"inCubic", inCubic},
        {"outCubic", outCubic},
        {"inOutCubic", inOutCubic},
        {"outInCubic", outInCubic},
        {"inQuart", inQuart},
        {"outQuart", outQuart},
        {"inOutQuart", inOutQuart},
        {"outInQuart", outInQuart},
        {"inQuint", inQuint},
        {"outQuint", outQuint},
        {"inOutQuint", inOutQuint},
        {"outInQuint", outInQuint},
        {"inExpo", inExpo},
        {"outExpo", outExpo},
        {"inOutExpo", inOutExpo},
        {"outInExpo", outInExpo},
        {"inCirc", inCirc},
        {"outCirc", outCirc},
        {"inOutCirc", inOutCirc},
        {"outInCirc", outInCirc},
        {"inBack", inBack},
        {"outBack", outBack},
        {"inOutBack", inOutBack},
        {"outInBack", outInBack},
        {"inElastic", inElastic},
        {"outElastic", outElastic},
        {"inOutElastic", inOutElastic},
        {"outInElastic", outInElastic},
        {"inBounce", inBounce},
        {"outBounce", outBounce},
        {"inOutBounce", inOutBounce},
        {"outInBounce", outInBounce},
    };
    for (const auto& [known, curve] : kCurves)
        if (known == name)
            return curve;
    // An `Easing` made from this null is empty, and calling it throws, so callers check first.
    return nullptr;
}

Curve counterpart(Curve curve) {
    static constexpr std::pair<Curve, Curve> kPairs[] = {
        {inSine, outSine},       {inQuad, outQuad},     {inCubic, outCubic}, {inQuart, outQuart},
        {inQuint, outQuint},     {inExpo, outExpo},     {inCirc, outCirc},   {inBack, outBack},
        {inElastic, outElastic}, {inBounce, outBounce},
    };
    for (const auto& [in, out] : kPairs) {
        if (curve == in)
            return out;
        if (curve == out)
            return in;
    }
    // Reached by linear, the loop, the inOut and outIn curves, and null, which comes back as null.
    return curve;
}

} // namespace mw::easing
