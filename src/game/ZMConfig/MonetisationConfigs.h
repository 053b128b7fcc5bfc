/// What the game sells, and how it shows ads.
#pragma once

#include "zmlibrary/monetisation/ZMAdsConfig.h"
#include "zmlibrary/monetisation/ZMProductsConfig.h"

namespace mw::zm {
struct ZMBuildSettingsInfo;
}

namespace mw::game {

[[nodiscard]] zm::ZMAdsConfig adsConfig(const zm::ZMBuildSettingsInfo& build);
[[nodiscard]] zm::ZMProductsConfig productsConfig(const zm::ZMBuildSettingsInfo& build);

} // namespace mw::game
