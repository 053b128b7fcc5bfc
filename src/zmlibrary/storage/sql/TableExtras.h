/// Joining maps into the pieces of a statement, and a few things to do with lists.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace mw::zm::TableExtras {

using TextMap = std::map<std::string, std::string>;

/// Each changes a text on its way into the result; an empty one leaves it as it is.
struct Filters {
    std::function<std::string(const std::string&)> key{};
    std::function<std::string(const std::string&)> value{};
};

/// "a=1,b=2", sorted in byte order.
[[nodiscard]] std::string fullconcat(const TextMap& map, const std::string& keyValueSeparator = "=",
                                     const std::string& pairSeparator = ",", const Filters& filters = {});
/// "a,b" and "1,2".
[[nodiscard]] std::pair<std::string, std::string> twostr(const TextMap& map,
                                                         const std::string& keySeparator = ",",
                                                         const std::string& valueSeparator = ",",
                                                         const Filters& filters = {});

/// From each value to its last position.
template <class T>
[[nodiscard]] std::map<T, std::size_t> arraytorecord(const std::vector<T>& list) {
    std::map<T, std::size_t> positions;
    for (std::size_t position = 0; position < list.size(); ++position)
        positions[list[position]] = position;
    return positions;
}

template <class T>
void invert(std::vector<T>& list) {
    std::reverse(list.begin(), list.end());
}

template <class Map>
[[nodiscard]] Map copyto(const Map& source, Map destination = {}) {
    for (const auto& [key, value] : source)
        destination.insert_or_assign(key, value);
    return destination;
}

/// A function that gives the first `count` elements, or all, over and over. It throws when there are none.
template <class T>
[[nodiscard]] std::function<T()> cycle(std::vector<T> list, std::size_t count = 0) {
    const std::size_t length = count == 0 ? list.size() : std::min(count, list.size());
    return [list = std::move(list), length, next = std::size_t{0}]() mutable {
        next = next < length ? next : 0;
        return list.at(next++);
    };
}

} // namespace mw::zm::TableExtras
