/*
 * Builds easings as lambdas that own the easings they wrap, so results can be nested without
 * regard to lifetimes. Some remap the time before calling the inner easing, others rework the
 * value it returns; chopping does both, through `rescaled`. Work that does not depend on the time,
 * such as a polynomial's coefficients or the ends of a piece, is done once, when the easing is
 * built.
 */
#include "zmlibrary/core/ZMEasing.h"

#include "zmlibrary/core/ZMMath.h"

#include <cmath>

namespace mw::zm::ZMEasing {
namespace {

/// Scales the values of a piece of an easing so that they run from 0 to 1.
Easing rescaled(Easing inner, double startFrac, double endFrac) {
    const double first = inner(startFrac);
    const double rise = inner(endFrac) - first;
    // A flat piece would divide by zero below; it holds the inner easing's own value instead.
    if (rise == 0)
        return constant(first);
    return [inner = std::move(inner), first, rise](double t) { return (inner(t) - first) / rise; };
}

} // namespace

double constantFrom(double) {
    return 0;
}

Easing constant(double share) {
    return [share](double) { return share; };
}

// Expands the Bernstein form into powers of t. Controls {0, 1, 1} give the coefficients -1, 2, 0,
// that is 2t - t², which is 0.75 at t = 0.5. Without controls the value is 0.
Easing bezier1D(const std::vector<double>& controls) {
    // The polynomial's coefficients, highest power first.
    std::vector<double> coefficients;
    const int degree = static_cast<int>(controls.size()) - 1;
    for (int power = degree; power >= 0; --power) {
        double sum = 0;
        for (int i = 0; i <= power; ++i)
            sum += ((i + power) % 2 == 0 ? 1 : -1) * controls[i] / (factorial(i) * factorial(power - i));
        coefficients.push_back(sum * factorial(degree) / factorial(degree - power));
    }
    return [coefficients = std::move(coefficients)](double t) {
        // Horner's scheme, which is why the highest power has to come first.
        double value = 0;
        for (const double coefficient : coefficients)
            value = value * t + coefficient;
        return value;
    };
}

Easing loopEasing(Easing inner) {
    return [inner = std::move(inner)](double t) { return inner(continuousLoop(t)); };
}

Easing phaseEasing(Easing inner, Milliseconds phase, Milliseconds duration) {
    return phaseFracEasing(std::move(inner), phase / duration);
}

Easing phaseFracEasing(Easing inner, double phaseFrac) {
    return [inner = std::move(inner), phaseFrac](double t) {
        const double shifted = t + phaseFrac;
        // `floor` wraps negative sums too: -0.15 becomes 0.85, as 1.15 becomes 0.15.
        return inner(shifted - std::floor(shifted));
    };
}

Easing reverseEasing(Easing inner) {
    return [inner = std::move(inner)](double t) { return inner(1 - t); };
}

Easing mirrorEasing(Easing inner) {
    return [inner = std::move(inner)](double t) { return 1 - inner(t); };
}

Easing chopEasing(Easing inner, double startFrac, double endFrac) {
    return [piece = rescaled(std::move(inner), startFrac, endFrac), startFrac, endFrac](double t) {
        return piece(std::lerp(startFrac, endFrac, t));
    };
}

std::function<double(Milliseconds, Milliseconds)> chopEasing1D(Easing inner, double startFrac, double endFrac,
                                                               Milliseconds duration, double start,
                                                               double change) {
    return [=, piece = rescaled(std::move(inner), startFrac, endFrac)](Milliseconds time, Milliseconds over) {
        // With `over` equal to `duration` this is the same point that `chopEasing` samples: for
        // shares 0.2 to 0.6, 500 of 1000 ms gives (200 + 200) / 1000 = 0.4.
        return start + change * piece(((endFrac - startFrac) * time + startFrac * duration) / over);
    };
}

Easing zigZagEasings(Easing first, Easing second) {
    return [first = std::move(first), second = std::move(second)](double t) {
        return t <= 0.5 ? first(2 * t) : second(2 - 2 * t);
    };
}

Easing concatEasingsFrac(Easing first, Easing second, double fraction) {
    return [first = std::move(first), second = std::move(second), fraction](double t) {
        // The test on `fraction` keeps t = 0 from dividing by zero when `first` has no time at
        // all.
        return t <= fraction && fraction > 0 ? first(t / fraction) : second((t - fraction) / (1 - fraction));
    };
}

} // namespace mw::zm::ZMEasing
