#pragma once

#include "base/JsonFwd.h"

#include <string>

namespace mw::zm {

/// Seals what the maker's games send each other, with a key that they share:
///
///     {"contents": {"data": …, "options": …}, "__hash": SHA-1 of the key and the contents' JSON text}
class ZMDataAuth {
public:
    /// Without a key no seal is believed.
    explicit ZMDataAuth(std::string key) : key_(std::move(key)) {}

    [[nodiscard]] Json secureData(const Json& data) const;
    /// `types` become the contents' options.
    [[nodiscard]] Json secureData(const Json& data, const Json& types) const;

    /// Both results, the second being null when there are no contents. It lives as long as `sealed`.
    struct Verdict {
        bool authentic;
        const Json& data;
    };
    [[nodiscard]] Verdict authenticateData(const Json& sealed) const;

private:
    [[nodiscard]] std::string sealOf(const Json& contents) const;

    std::string key_;
};

} // namespace mw::zm
