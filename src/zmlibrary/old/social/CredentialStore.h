/// Keeps secrets, such as access tokens, out of the saved documents.
#pragma once

#include "base/Error.h"
#include "base/JsonFwd.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace mw::zm {

/// On the desktop, one file a record in a folder of its own that only the player's account may enter, each
/// file readable by that account alone. A record that is lost or spoilt costs a login, nothing more.
class CredentialStore {
public:
    explicit CredentialStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Replaces the record in one step.
    Status write(std::string_view name, const Json& record) const;
    /// Null when there is none, or when it can't be read.
    [[nodiscard]] Json read(std::string_view name) const;

    [[nodiscard]] std::filesystem::path pathOf(std::string_view name) const;

private:
    std::filesystem::path folder_;
};

} // namespace mw::zm
