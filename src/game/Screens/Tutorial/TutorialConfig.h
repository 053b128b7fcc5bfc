#pragma once

#include "game/Screens/Tutorial/TutorialSequence.h"

namespace mw::game {

struct GameServices;

/// The first-run script. Cinnamon greets the player in the wardrobe; after the first entries, Lily shows how
/// to plant, water and collect energy in the garden.
[[nodiscard]] TutorialScript tutorialConfig(const GameServices& game);

} // namespace mw::game
