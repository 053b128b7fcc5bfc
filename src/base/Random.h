#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace mw {

/// The source of chance. A seed gives the same sequence on every machine, so that a run can be repeated.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From 0 up to, but not including, 1.
    double unit() { return static_cast<double>(bits() >> 11) * 0x1p-53; }
    double between(double low, double high) { return low + (high - low) * unit(); }
    /// From `low` to `high`, both included.
    int integer(int low, int high) {
        return static_cast<int>(low + static_cast<std::int64_t>(unit() * (1.0 + high - low)));
    }

    template <class List>
    void shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            std::swap(list[last], list[integer(0, last)]);
    }

    /// 64 random bits (SplitMix64). Not for secrets.
    std::uint64_t bits() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

private:
    std::uint64_t state_;
};

} // namespace mw
