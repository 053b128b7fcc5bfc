#pragma once

#include "zmlibrary/core/ZMConfigSelectorByStore.h"

namespace mw::zm {

struct ZMAdsConfig {
    /// Where the remote ad configuration is fetched from; indexed with `defaultMappings::ads`.
    StoreTable urls{};
    std::string removeAdsProductName{};
    /// A positive amount of this credit switches ads off.
    std::string noAdsCredit{};
    /// A debug build that is switched to test ads keeps real ads in the simulator.
    bool disableDummyOnSimulator = false;
};

} // namespace mw::zm
