#include "base/Json.h"

#include <limits>

namespace mw {

Result<Json> parseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        constexpr int kMaxDepth = 100;
        if (depth > kMaxDepth)
            throw Error("JSON is nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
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
