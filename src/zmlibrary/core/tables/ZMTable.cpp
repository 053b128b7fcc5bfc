/*
 * Fills in, merges, compares, searches and reorders JSON values. insertDefaultKeys() walks two
 * structures side by side through pairUp() and calls itself for nested ones, and merge() is the
 * same walk with overwriting on. compare() tests whether one structure contains another, and
 * equals() asks that in both directions.
 */
#include "zmlibrary/core/tables/ZMTable.h"

#include "base/Json.h"
#include "base/Random.h"

#include <algorithm>

namespace mw::zm::ZMTable {
namespace {

/// Calls `visit` with each value of `source` and its place in `target`, which is null where `target` had
/// none.
void pairUp(Json& target, const Json& source, const std::function<void(Json&, const Json&)>& visit) {
    // An empty source returns before the type is changed, so empty defaults never turn a record
    // into a list.
    if (source.empty() || !source.is_structured())
        return;
    // The caller has checked areAlike(), so types that differ here mean that the target is empty,
    // and replacing it loses nothing.
    if (target.type() != source.type())
        target = Json(source.type());
    if (source.is_array()) {
        for (std::size_t position = 0; position < source.size(); ++position)
            visit(target[position], source[position]);
    } else {
        for (const auto& [key, value] : source.items())
            if (!value.is_null())
                visit(target[key], value);
    }
}

/// Two records or two lists; an empty one is either.
bool areAlike(const Json& a, const Json& b) {
    return a.is_structured() && b.is_structured() && (a.type() == b.type() || a.empty() || b.empty());
}

} // namespace

// With {"a": false} and defaults {"a": 1, "b": 2} the result is {"a": false, "b": 2}, or {"a": 1,
// "b": 2} when overwriting.
Json& insertDefaultKeys(Json& main, const Json& defaults, bool overwrite) {
    // A null becomes an empty record, which pairUp() turns into a list if the defaults are a
    // filled list.
    if (main.is_null())
        main = Json::object();
    if (!areAlike(main, defaults))
        return main;
    pairUp(main, defaults, [overwrite](Json& given, const Json& fallback) {
        // Two structures of one kind are merged even when overwriting, so keys that only `given`
        // has survive. A list against a filled record counts as a plain difference.
        if (areAlike(given, fallback))
            insertDefaultKeys(given, fallback, overwrite);
        else if (given.is_null() || overwrite)
            given = fallback;
    });
    return main;
}

Json& merge(Json& target, const Json& source) {
    return insertDefaultKeys(target, source, true);
}

bool compare(const Json& whole, const Json& part) {
    // A null part asks for nothing and matches whatever is there.
    if (!part.is_structured())
        return part.is_null() || (part != false && whole == part);
    if (!areAlike(whole, part))
        return false;
    // A list must match from its start: [1, 2, 3] holds [1, 2] but not [2, 3]. The size is tested
    // first because std::equal reads as many elements of `whole` as `part` has.
    if (part.is_array())
        return part.size() <= whole.size() &&
               std::equal(part.begin(), part.end(), whole.begin(),
                          [](const Json& wanted, const Json& held) { return compare(held, wanted); });
    for (const auto& [key, value] : part.items())
        if (!compare(member(whole, key), value))
            return false;
    return true;
}

// The rules of compare() carry over: {"a": null} equals {}, but {"a": false} doesn't equal even
// itself.
bool equals(const Json& a, const Json& b) {
    return compare(a, b) && compare(b, a);
}

std::optional<std::string> search(const Json& table, const Json& value) {
    for (const auto& [key, held] : table.items())
        if (held == value)
            return key;
    return std::nullopt;
}

std::size_t instances(const Json& list, const Json& value) {
    return static_cast<std::size_t>(std::count(list.begin(), list.end(), value));
}

// `more` is a copy of its own, so its values can be moved out, and a list can be appended to
// itself.
void concatArray(Json& list, Json more) {
    for (Json& value : more)
        list.push_back(std::move(value));
}

Json concatArrayCopy(Json list, const Json& more) {
    concatArray(list, more);
    return list;
}

void unionArray(Json& list, Json more) {
    // The list is counted again after each append, so repeats within `more` are dropped too: [1]
    // with [2, 2, 1] gives [1, 2].
    for (Json& value : more)
        if (instances(list, value) == 0)
            list.push_back(std::move(value));
}

void quicksort(Json& list, const SortOptions& options) {
    auto& values = list.get_ref<Json::array_t&>();
    // Turns the included last position into an excluded end, cut to the list's size. For five
    // values, left 1 and right 3 give the end 4, so positions 1 to 3 are sorted; without `right`
    // the sort runs to the last value.
    const std::size_t end = std::min(options.right.value_or(values.size()) + 1, values.size());
    if (options.left < end)
        std::sort(values.data() + options.left, values.data() + end,
                  options.less ? options.less : std::less<Json>());
}

void shuffle(Json& list, Random& random) {
    if (list.is_null())
        throw Error("table.shuffle() expected a table, got nil");
    random.shuffle(list);
}

// The result refers into the list, so it holds only while the list lives and isn't changed.
const Json& sortElem(const Json& list, Random& random) {
    if (list.empty())
        throw Error("ERROR : ZMTable : sortElem - the list is empty");
    return list.at(static_cast<std::size_t>(random.integer(0, static_cast<int>(list.size()) - 1)));
}

} // namespace mw::zm::ZMTable
