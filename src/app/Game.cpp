#include "app/Game.h"

namespace mw::app {

Game::Game(Engine&) {}

StackPaths Game::stacks() const {
    return {};
}

} // namespace mw::app
