#include "base/Json.h"

#include <algorithm>
#include <limits>

namespace mw {

namespace {

constexpr int kMaxDepth = 100;

/// The deepest nesting of arrays and objects in the text, counted up to the first level beyond `limit`.
/// Brackets within strings don't count. Up to the first fault of malformed text the count is that of the
/// parser, so text that it reads whole is never deeper than this says.
int nestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit)
                break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

} // namespace

Result<Json> parseJson(std::string_view text) {
    // Counted apart from the parse, which takes time linear in the text only without a callback.
    if (nestingDepth(text, kMaxDepth) > kMaxDepth)
        return Failure{"JSON is nested too deeply"};
    try {
        return Json::parse(text);
    } catch (const std::exception& error) {
        return Failure{error.what()};
    }
}

std::string toJsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, std::string_view key) {
    static const Json kAbsent;
    const auto found = object.find(key);
    return found == object.end() ? kAbsent : *found;
}

std::optional<double> numberAt(const Json& object, std::string_view key) {
    const Json& value = member(object, key);
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

std::optional<bool> boolAt(const Json& object, std::string_view key) {
    const Json& value = member(object, key);
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<std::string> textAt(const Json& object, std::string_view key) {
    const Json& value = member(object, key);
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<int> intAt(const Json& object, std::string_view key) {
    const auto number = numberAt(object, key);
    if (!number || !(std::abs(*number) <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(*number);
}

} // namespace mw
