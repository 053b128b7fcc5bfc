/// The library's operations on texts and module paths.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mw::zm {
namespace ZMString {

/// The pieces between separators, without an empty first or last one. An empty separator splits nothing.
[[nodiscard]] std::vector<std::string> split(std::string_view text, std::string_view separator);

[[nodiscard]] constexpr bool startsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

} // namespace ZMString

/// The module path of `path` as seen from the module `origin`; each "../" in it climbs one folder.
/// ("AvatarFactory", "Avatar.Avatar") gives "Avatar.AvatarFactory".
[[nodiscard]] std::string relativePath(std::string_view path, std::string_view origin);

} // namespace mw::zm
