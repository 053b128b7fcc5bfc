/*
 * Decodes a shop row's colour text on each call; a row without one yields nothing.
 */
#include "game/Models/Wardrobe/ShopRecords.h"

#include "base/Json.h"

namespace mw::game {

std::optional<Color> ShopEquipment::swatch() const {
    if (!color)
        return std::nullopt;
    const auto [red, green, blue, alpha] = Json::parse(*color).get<std::array<double, 4>>();
    return Color::bytes(red, green, blue, alpha);
}

} // namespace mw::game
