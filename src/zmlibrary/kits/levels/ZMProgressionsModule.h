/// Number sequences, for the experience that levels need.
#pragma once

#include "base/Error.h"

#include <cmath>
#include <functional>
#include <vector>

namespace mw::zm {

using Progression = std::function<double(int index)>;

namespace ZMProgressionsModule {

/// Counts from 1; any other index gives the last value. `values` must not be empty.
inline Progression tableProgression(std::vector<double> values) {
    return [values = std::move(values)](int index) {
        return index >= 1 && index <= std::ssize(values) ? values[index - 1] : values.at(values.size() - 1);
    };
}

/// Of a whole number from 0 on; each value is worked out once.
inline Progression factorial() {
    return [known = std::vector<double>{1}](int index) mutable {
        if (index < 0)
            throw Error("ZMProgressionsModule : factorial - index must not be negative");
        while (std::ssize(known) <= index)
            known.push_back(known.back() * static_cast<double>(known.size()));
        return known.at(index);
    };
}

inline Progression constant(double value) {
    return [value](int) { return value; };
}

inline Progression linear(double a = 1, double b = 0) {
    return [a, b](int index) { return a * index + b; };
}

inline Progression exponential(double base) {
    return [base](int index) { return std::pow(base, index); };
}

} // namespace ZMProgressionsModule
} // namespace mw::zm
