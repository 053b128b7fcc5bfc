#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mw {

/// An address in its five parts, none of them decoded. Every text can be taken apart.
struct Url {
    /// In lower case; empty for a relative address.
    std::string scheme;
    std::optional<std::string> authority;
    std::string path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;

    [[nodiscard]] static Url parse(std::string_view text);
    [[nodiscard]] std::string text() const;

    /// Where a link leads from the page at this address.
    [[nodiscard]] Url resolve(std::string_view link) const;
    /// The decoded value of the query's first field of that name.
    [[nodiscard]] std::optional<std::string> queryValue(std::string_view name) const;
    [[nodiscard]] bool isWeb() const { return scheme == "http" || scheme == "https"; }
};

} // namespace mw
