/// Locale codes: a root of letters, then any parts joined by "-" or "_" (pt, pt-BR, pt_BR).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mw::locales {

[[nodiscard]] std::string_view root(std::string_view code);

/// The locales to search, most specific first: pt_BR with the fallback en gives pt-BR, pt, en.
[[nodiscard]] std::vector<std::string> fallbackChain(std::string_view code, std::string_view fallback);

/// "one" or "other", by the rule that the game's languages share.
[[nodiscard]] std::string_view pluralCategory(double count);

} // namespace mw::locales
