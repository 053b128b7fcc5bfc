/*
 * Keeps the assembly alive for as long as the game runs, and answers from its services.
 */
#include "app/Game.h"

#include "app/Assembly.h"
#include "game/Screens/MainStack.h"

namespace mw::app {

Game::Game(Engine& engine) : parts_(std::make_unique<const Assembly>(engine)) {}

// Defaulted here because deleting through the `unique_ptr` needs the whole `Assembly`, which the
// header only declares.
Game::~Game() = default;

StackPaths Game::stacks() const {
    const game::GameServices& game = services();
    return {
        .main = game.mainStack.paths(), .popup = game.popupStack.paths(), .banner = game.bannerStack.paths()};
}

const game::GameServices& Game::services() const {
    return parts_->services();
}

} // namespace mw::app
