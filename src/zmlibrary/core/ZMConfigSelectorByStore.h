/// Tells which store the build serves, and picks that store's value out of a table with one for each.
#pragma once

#include "base/JsonFwd.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mw::zm {

struct ZMStore;

enum class Store { Apple, Google, Amazon, Microsoft };

/// "apple", "google", "amazon" or "microsoft".
[[nodiscard]] std::string_view toText(Store store);

/// The key of each store's value, in the order of `Store`. An empty key stands for the store's name.
using StoreMapping = std::array<std::string_view, 4>;

namespace defaultMappings {
inline constexpr StoreMapping ads{"urliOS", "urlAndroid", "urlAmazon", "urlMicrosoft"};
inline constexpr StoreMapping analytics{"iOS", "android", "amazon", "microsoft"};
inline constexpr StoreMapping gtm{"appleId", "googleId", "amazonId", ""};
} // namespace defaultMappings

/// Texts under the keys of a mapping.
using StoreTable = std::map<std::string, std::string, std::less<>>;

class ZMConfigSelectorByStore {
public:
    /// Of several flags, the last in the order of `Store` wins.
    explicit ZMConfigSelectorByStore(const ZMStore& flags);

    [[nodiscard]] std::optional<Store> getCurrentStore() const { return current_; }
    /// For messages; "nil" when the build serves no store.
    [[nodiscard]] std::string_view currentStoreName() const;
    [[nodiscard]] bool getMultipleStoresDetected() const { return multiple_; }

    [[nodiscard]] std::optional<std::string> indexTable(const StoreTable& table,
                                                        const StoreMapping& mapping = {}) const;
    /// A null value when there is no store or no such member.
    [[nodiscard]] const Json& indexJson(const Json& table, const StoreMapping& mapping = {}) const;

private:
    [[nodiscard]] std::string_view keyIn(const StoreMapping& mapping) const;

    std::optional<Store> current_;
    bool multiple_ = false;
};

} // namespace mw::zm
