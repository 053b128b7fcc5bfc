/*
 * Covers the screen with one repeating picture, in tiles of 64 by 64, centred on the screen. Size
 * and position are taken from the screen's measures at the call, so the node belongs in a parent
 * that uses screen coordinates.
 */
#include "game/Screens/ContentBackground/ContentBackground.h"

#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game::ContentBackground {

std::shared_ptr<Node> newBackground(const zm::StyleServices& services) {
    constexpr double kTile = 64;
    const auto background =
        services.style.newTiledTexturedImage({.image = {"assets/Background/background_purple.png"},
                                              .width = services.screen.screenWidth,
                                              .height = services.screen.screenHeight,
                                              .tileWidth = kTile,
                                              .tileHeight = kTile});
    background->setPosition(services.screen.center());
    return background;
}

} // namespace mw::game::ContentBackground
