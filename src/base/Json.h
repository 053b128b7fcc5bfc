/// JSON values, with reading and writing that never throw on outside data.
#pragma once

#include "base/Error.h"
#include "base/JsonFwd.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace mw {

/// Fails on malformed text, and on nesting so deep that walking the value could exhaust the stack.
[[nodiscard]] Result<Json> parseJson(std::string_view text);

/// Compact text; bytes that are not UTF-8 become replacement characters.
[[nodiscard]] std::string toJsonText(const Json& value);

/// The member of an object, or a null value when it is missing or `object` is no object.
[[nodiscard]] const Json& member(const Json& object, std::string_view key);

/// A member that is there and of the wanted kind; otherwise nothing.
[[nodiscard]] std::optional<double> numberAt(const Json& object, std::string_view key);
[[nodiscard]] std::optional<bool> boolAt(const Json& object, std::string_view key);
[[nodiscard]] std::optional<std::string> textAt(const Json& object, std::string_view key);
/// The whole part of a number; nothing when it is out of range.
[[nodiscard]] std::optional<int> intAt(const Json& object, std::string_view key);

} // namespace mw
