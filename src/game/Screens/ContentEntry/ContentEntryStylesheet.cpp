/*
 * Turns names from the story into image parameters and fits the picture to the width of the
 * screen.
 */
#include "game/Screens/ContentEntry/ContentEntryStylesheet.h"

#include "game/Models/Story/Directions.h"

#include <algorithm>

namespace mw::game::ContentEntryStylesheet {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kSpellIcons{{
    {"Luminus", "bt_icon_spell_luminus"},
    {"Parvattis", "bt_icon_spell_parvatti"},
    {"Protectio", "bt_icon_spell_protectio"},
    {"Repellen", "bt_icon_spell_repellen"},
    {"Secrum", "bt_icon_spell_secrum"},
}};

} // namespace

zm::ImageParams background(std::string_view style) {
    return {.name = markup::backgroundFile(style),
            .width = kBackgroundSize.width,
            .height = kBackgroundSize.height};
}

std::optional<zm::ImageParams> spellIcon(std::string_view spell) {
    // Names must match exactly, including case; an unknown spell gives no icon.
    for (const auto& [name, icon] : kSpellIcons)
        if (name == spell)
            return zm::ImageParams{std::string(icon), kSheet};
    return std::nullopt;
}

Size pictureSize(double screenWidth) {
    // Width alone sets the scale, which is capped at 1 so the picture isn't enlarged: a screen
    // half as wide as the background halves both sides, a wider one leaves them as they are.
    const double scale = std::min(screenWidth / kBackgroundSize.width, 1.0);
    return {kBackgroundSize.width * scale, kBackgroundSize.height * scale};
}

} // namespace mw::game::ContentEntryStylesheet
