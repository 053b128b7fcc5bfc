/// The pages that come with the game, one folder for each language.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mw {

class Files;
struct Url;

[[nodiscard]] bool isShipped(const Url& url);

/// The resource that a "resource://" address stands for. "pages/terms.html" is that file or else
/// "pages/<language>/terms.html", in the language of the query's "locale", the given one, or English.
[[nodiscard]] std::optional<std::string> findShipped(const Files& files, const Url& url,
                                                     std::string_view language = {});

/// The "file://" address of an absolute path.
[[nodiscard]] std::string fileUrl(const std::filesystem::path& file);

} // namespace mw
