/*
 * Flattens a text map into joined strings, passing keys and values through optional filters on the
 * way.
 */
#include "zmlibrary/storage/sql/TableExtras.h"

#include "base/Text.h"

namespace mw::zm::TableExtras {
namespace {

// Calling an empty std::function would throw, hence the test.
std::string filtered(const std::function<std::string(const std::string&)>& filter, const std::string& text) {
    return filter ? filter(text) : text;
}

} // namespace

std::string fullconcat(const TextMap& map, const std::string& keyValueSeparator,
                       const std::string& pairSeparator, const Filters& filters) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : map)
        pairs.push_back(filtered(filters.key, key) + keyValueSeparator + filtered(filters.value, value));
    // The map's order is not enough: key "a" comes before "a1", yet "a1=2" sorts before "a=1", and
    // a filter may change keys as well.
    std::sort(pairs.begin(), pairs.end());
    return text::join(pairs, pairSeparator);
}

std::pair<std::string, std::string> twostr(const TextMap& map, const std::string& keySeparator,
                                           const std::string& valueSeparator, const Filters& filters) {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    // One pass fills both lists, so the key and the value at the same position belong together;
    // sorting either would break that.
    for (const auto& [key, value] : map) {
        keys.push_back(filtered(filters.key, key));
        values.push_back(filtered(filters.value, value));
    }
    return {text::join(keys, keySeparator), text::join(values, valueSeparator)};
}

} // namespace mw::zm::TableExtras
