/// The game as it is built on the library.
#pragma once

#include "app/StartUp.h"
#include "game/GameServices.h"

namespace mw::app {

/// Builds the game's long-lived parts on the library's services, in order, and returns the services that its
/// screens are built with, gathered from them.
[[nodiscard]] const game::GameServices& startGame(const zm::LibraryServices& library, StartUp& run);

} // namespace mw::app
