#pragma once

#include "zmlibrary/core/ZMConfig.h"

namespace mw::zm {
struct ZMBuildSettingsInfo;
}

namespace mw::game {

/// What the game tells the library about itself: its store, its identifiers and its switches.
[[nodiscard]] zm::ZMConfig configZM(const zm::ZMBuildSettingsInfo& build);

} // namespace mw::game
