/*
 * Describes what a stored JSON value may look like, and strips from a value what doesn't fit. A
 * shape is a handle to a shared, unchanging rule: a test for a plain value, or shapes for the
 * members of a record or the elements of a list. The factories build these rules, and prune()
 * walks value and rule together, picking the shape of each record member through shapeOf().
 * Copying a shape is cheap, and a variant such as whole() gets a rule of its own.
 */
#include "zmlibrary/storage/documents/StoredShape.h"

#include "base/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>
#include <limits>

namespace mw::zm {

// `others` is a vector so that a plain rule can leave it empty: a default StoredShape makes a
// Rule, which would otherwise make another without end. Records and lists hold exactly one shape
// in it.
struct StoredShape::Rule {
    enum class Kind { Plain, Record, List };
    Kind kind = Kind::Plain;
    /// For a plain value; none fits anything.
    Fits fits{};
    // Keys are exact names, or patterns in which the first `*` stands for any text, also none.
    std::map<std::string, StoredShape, std::less<>> members{};
    /// The other members of a record, or each element of a list.
    std::vector<StoredShape> others{};
    // Set, one part that doesn't fit refuses the whole value instead of being dropped from it.
    bool whole = false;
};

StoredShape::StoredShape() : rule_(std::make_shared<const Rule>()) {}

StoredShape::StoredShape(Fits fits) : rule_(std::make_shared<const Rule>(Rule{.fits = std::move(fits)})) {}

StoredShape StoredShape::count() {
    return whole(0, std::numeric_limits<int>::max());
}

StoredShape StoredShape::whole(double least, double most) {
    return StoredShape([least, most](const Json& value) {
        if (!value.is_number())
            return false;
        const double number = value.get<double>();
        // NaN fails both comparisons.
        return number >= least && number <= most && number == std::trunc(number);
    });
}

StoredShape StoredShape::number() {
    return StoredShape(
        [](const Json& value) { return value.is_number() && std::isfinite(value.get<double>()); });
}

StoredShape StoredShape::time() {
    // Also where a calendar ends, a second is still counted exactly, and converts to any integer type.
    constexpr double kEndOfTheYear9999 = 253'402'300'800;
    return StoredShape([](const Json& value) {
        return value.is_number() && std::abs(value.get<double>()) < kEndOfTheYear9999;
    });
}

StoredShape StoredShape::clockReading() {
    // The cast can round up, to 2^63 for a 64-bit time_t, which no longer converts back. Hence the
    // strict comparison.
    constexpr auto kFurthest = static_cast<double>(std::numeric_limits<std::time_t>::max());
    return StoredShape(
        [](const Json& value) { return value.is_number() && std::abs(value.get<double>()) < kFurthest; });
}

StoredShape StoredShape::flag() {
    return StoredShape([](const Json& value) { return value.is_boolean(); });
}

StoredShape StoredShape::text() {
    return StoredShape([](const Json& value) { return value.is_string(); });
}

StoredShape StoredShape::record(std::map<std::string, StoredShape, std::less<>> members, StoredShape others) {
    return StoredShape(std::make_shared<const Rule>(
        Rule{.kind = Rule::Kind::Record, .members = std::move(members), .others = {std::move(others)}}));
}

// Elements are made whole, so a damaged one is dropped entirely and never kept with members
// missing.
StoredShape StoredShape::list(StoredShape each) {
    return StoredShape(
        std::make_shared<const Rule>(Rule{.kind = Rule::Kind::List, .others = {std::move(each).whole()}}));
}

// The result is a plain shape: the value must fit one side with nothing refused, and is never
// pruned to fit. Both attempts work on copies, the second on a fresh one, as the first may have
// removed parts.
StoredShape StoredShape::operator|(const StoredShape& other) const {
    return StoredShape([one = *this, other](const Json& value) {
        std::vector<std::string> refused;
        Json copy = value;
        if (one.prune(copy, refused) && refused.empty())
            return true;
        refused.clear();
        copy = value;
        return other.prune(copy, refused) && refused.empty();
    });
}

StoredShape StoredShape::whole() const {
    // Copied, because other shapes may share the rule.
    auto rule = std::make_shared<Rule>(*rule_);
    rule->whole = true;
    return StoredShape(std::shared_ptr<const Rule>(std::move(rule)));
}

// An exact name wins over a pattern, and among patterns the first in the map's order. Only for
// records, as a plain rule has no `others` to fall back on.
const StoredShape& StoredShape::shapeOf(std::string_view name) const {
    if (const auto named = rule_->members.find(name); named != rule_->members.end())
        return named->second;
    for (const auto& [pattern, shape] : rule_->members)
        if (const auto star = pattern.find('*'); star != pattern.npos) {
            const std::string_view before = std::string_view(pattern).substr(0, star);
            const std::string_view after = std::string_view(pattern).substr(star + 1);
            // The length check keeps the two ends from overlapping: `ab*ba` must not match `aba`.
            if (name.size() >= before.size() + after.size() && name.starts_with(before) &&
                name.ends_with(after))
                return shape;
        }
    return rule_->others.front();
}

// Returns whether the value fits, perhaps after losing parts, each of which is listed in `refused`
// with its place. On false both arguments are unchanged, and it is for the caller to report the
// value.
bool StoredShape::prune(Json& value, std::vector<std::string>& refused, const std::string& place) const {
    if (rule_->kind == Rule::Kind::Plain)
        return !rule_->fits || rule_->fits(value);
    const bool isRecord = rule_->kind == Rule::Kind::Record;
    if (isRecord ? !value.is_object() : !value.is_array())
        return false;
    // Worked on a copy, so that a value that doesn't fit after all is left as it was.
    Json kept = isRecord ? Json::object() : Json::array();
    std::vector<std::string> inside;
    // Prunes one part and adds what is left. A part that fails is listed in full, as prune() left
    // it untouched.
    const auto keep = [&](const std::string& where, const StoredShape& shape, Json part, const auto& add) {
        if (shape.prune(part, inside, where))
            add(std::move(part));
        else
            inside.push_back(fmt::format("{}: {}", where, toJsonText(part)));
    };
    if (isRecord) {
        for (const auto& [name, member] : value.items())
            keep(place.empty() ? name : place + "." + name, shapeOf(name), member,
                 // Clang 14 can't yet capture a structured binding itself.
                 [&kept, &key = name](Json part) { kept[key] = std::move(part); });
    } else {
        // Places carry the index in the stored list, though the kept elements close up: if [0] is
        // dropped, [1] becomes the first.
        for (std::size_t index = 0; index < value.size(); ++index)
            keep(fmt::format("{}[{}]", place, index), rule_->others.front(), value[index],
                 [&](Json part) { kept.push_back(std::move(part)); });
    }
    // The finer entries in `inside` are discarded here, since the caller lists the value as one.
    if (rule_->whole && !inside.empty())
        return false;
    refused.insert(refused.end(), inside.begin(), inside.end());
    value = std::move(kept);
    return true;
}

} // namespace mw::zm
