#pragma once

#include "zmlibrary/analytics/AnalyticsServices.h"

namespace mw::zm {
class ZMContentStack;
}

namespace mw::game {

class Characters;
class EquipmentShopManager;
class ZMNtvOS;

/// What the wardrobe's strips and cells are built with, and what dressing the heroine needs.
struct WardrobeServices {
    const zm::AnalyticsServices& services;
    const Characters& characters;
    EquipmentShopManager& shop;
    /// Hears every change of clothes, to mirror it.
    ZMNtvOS& tv;
    /// Where a set that is for sale is shown.
    zm::ZMContentStack& popups;
};

} // namespace mw::game
