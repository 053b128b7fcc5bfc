#pragma once

#include "base/JsonFwd.h"
#include "base/Signal.h"

#include <string>
#include <string_view>

namespace mw::zm {

struct CoreServices;

/// Notified with the `Json` record that the address carried. Its seal has not been checked.
inline constexpr std::string_view kApplicationOpenedFromURL = "kApplicationOpenedFromURL";

/// Writes the addresses with which the maker's games open each other, and reads those that open this one.
class ZMURLSchemeHandler {
public:
    explicit ZMURLSchemeHandler(const CoreServices& services);
    ~ZMURLSchemeHandler();

    [[nodiscard]] static std::string buildURL(std::string_view scheme, const Json& params);

    /// What the last address carried; an empty record when that could not be read.
    [[nodiscard]] const Json& params() const { return *params_; }

private:
    void onOpened(std::string_view url);

    const CoreServices& services_;
    std::unique_ptr<Json> params_;
    Subscription systemEvents_;
};

} // namespace mw::zm
