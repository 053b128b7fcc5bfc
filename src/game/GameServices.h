#pragma once

#include "zmlibrary/services/LibraryServices.h"

namespace mw::zm {
class ZMContentStack;
}

namespace mw::game {

class Characters;
struct CommonRoutes;
class EnergyManager;
class EquipmentShopManager;
class FlowerVaseManager;
class GameDB;
class MagicBookManager;
class MainStack;
class TutorialStatus;
class ZMNtvOS;

/// What the game's screens are built with: the whole library, and the game's own long-lived objects.
struct GameServices : zm::LibraryServices {
    GameDB& gameDB;
    Characters& characters;
    EquipmentShopManager& equipmentShop;
    ZMNtvOS& tv;
    MainStack& mainStack;
    zm::ZMContentStack& bannerStack;
    zm::ZMContentStack& popupStack;
    EnergyManager& energy;
    FlowerVaseManager& flowerVases;
    TutorialStatus& tutorial;
    MagicBookManager& magicBook;
    const CommonRoutes& routes;
};

} // namespace mw::game
