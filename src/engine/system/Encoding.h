/// Bytes written as plain text, and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mw::encoding {

/// Two lower-case digits a byte.
[[nodiscard]] std::string toHex(std::string_view bytes);

/// The standard alphabet, padded, on one line.
[[nodiscard]] std::string toBase64(std::string_view bytes);
/// Nothing unless the text is in the form that toBase64() writes.
[[nodiscard]] std::optional<std::string> fromBase64(std::string_view text);

/// Percent-encodes everything but letters, digits and "-._~".
[[nodiscard]] std::string urlEscape(std::string_view text);
/// A "%" that two hexadecimal digits don't follow stands for itself, and so does "+".
[[nodiscard]] std::string urlUnescape(std::string_view text);

} // namespace mw::encoding
