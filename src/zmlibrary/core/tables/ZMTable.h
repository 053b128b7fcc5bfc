/// Operations on JSON records and lists. A `Json` is a value, so copying one is already a deep copy, and
/// positions count from 0. An empty list stands for an empty record wherever a record is expected.
#pragma once

#include "base/JsonFwd.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace mw {
class Random;
}

namespace mw::zm::ZMTable {

/// Gives `main` whatever it lacks of `defaults`, level by level. A false that is there stays.
Json& insertDefaultKeys(Json& main, const Json& defaults, bool overwrite = false);
/// The other way round: where the two differ, `source` wins.
Json& merge(Json& target, const Json& source);

/// Whether `whole` holds everything that `part` does, level by level. A false matches nothing, not even a
/// false.
[[nodiscard]] bool compare(const Json& whole, const Json& part);
[[nodiscard]] bool equals(const Json& a, const Json& b);

/// The first key that holds the value; for a list, the position as text.
[[nodiscard]] std::optional<std::string> search(const Json& table, const Json& value);
[[nodiscard]] std::size_t instances(const Json& list, const Json& value);

void concatArray(Json& list, Json more);
[[nodiscard]] Json concatArrayCopy(Json list, const Json& more);
/// Appends those of `more` that the list lacks, each once.
void unionArray(Json& list, Json more);

using Less = std::function<bool(const Json&, const Json&)>;
struct SortOptions {
    /// The first and last position to sort, both included.
    std::size_t left = 0;
    std::optional<std::size_t> right{};
    /// Ascending when empty.
    Less less{};
};
/// Not stable.
void quicksort(Json& list, const SortOptions& options = {});

void shuffle(Json& list, Random& random);
/// A random element. Throws for an empty list.
[[nodiscard]] const Json& sortElem(const Json& list, Random& random);

} // namespace mw::zm::ZMTable
