/// The game's languages, starting credits, setting defaults, tuning files and data version.
#pragma once

namespace mw::zm {
struct StorageConfig;
}

namespace mw::game {

[[nodiscard]] zm::StorageConfig storageConfig();

} // namespace mw::game
