#pragma once

#include "zmlibrary/core/ZMConfigSelectorByStore.h"

namespace mw::zm {

/// The tables are indexed with `defaultMappings::analytics`.
struct ZMAnalyticsConfig {
    /// The key of the usage-analytics service.
    StoreTable usageApiKey{};
    StoreTable propertyId{};
    /// Where the remote analytics settings are fetched from.
    std::string url{};
};

} // namespace mw::zm
