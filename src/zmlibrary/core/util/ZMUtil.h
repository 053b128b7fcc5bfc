/// Small helpers that belong to no larger theme. To bind arguments, use `std::bind_front`.
#pragma once

#include "base/Error.h"
#include "base/Time.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace mw {
class Random;
}

namespace mw::zm {

/// A callback that takes anything and does nothing.
inline constexpr auto kfEmpty = [](const auto&...) {};
inline constexpr auto kfIdentity = [](auto value) { return value; };

void setRandomSeed(Random& random, std::uint64_t seed);
/// A seed from the clock's milliseconds, with the fastest-changing digits leading.
[[nodiscard]] std::uint64_t seedFromClock(WallTime now);

/// 10000 for an empty list.
[[nodiscard]] double minElement(std::span<const double> numbers);

/// Reads "2024-02-29T13:05:07.5+01:00". The zone is a sign and an offset, or "Z".
[[nodiscard]] Result<WallTime> makeTimeStamp(const std::string& text);

/// Copies of the shapes, each with its `filter` set.
template <class Filter, class Shape>
[[nodiscard]] std::vector<Shape> setCollisionFilterForShapes(const Filter& filter,
                                                             std::vector<Shape> shapes) {
    for (Shape& shape : shapes)
        shape.filter = filter;
    return shapes;
}

/// Hands out keys that are distinct within their group: short numbers, or in a debug build the names that
/// they were asked for by. They hold for one run and are never stored.
class EnumerationKeys {
public:
    explicit EnumerationKeys(bool debug) : debug_(debug) {}

    [[nodiscard]] std::string newKeyGroup(const std::string& name = {}) {
        return debug_ ? name : std::to_string(++groups_);
    }
    [[nodiscard]] std::string newKey(const std::string& name, const std::string& group = {}) {
        return debug_ ? name : std::to_string(++keys_[group]);
    }

private:
    bool debug_;
    int groups_ = 0;
    std::map<std::string, int> keys_;
};

} // namespace mw::zm
