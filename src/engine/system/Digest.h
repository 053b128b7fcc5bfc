/// Message digests.
#pragma once

#include <string>
#include <string_view>

namespace mw::digest {

enum class Algorithm { Md5, Sha1, Sha256 };

/// The digest as lower-case hexadecimal text.
[[nodiscard]] std::string hex(Algorithm algorithm, std::string_view bytes);

/// The keyed digest (HMAC) as raw bytes.
[[nodiscard]] std::string hmac(Algorithm algorithm, std::string_view key, std::string_view bytes);

} // namespace mw::digest
