#pragma once

#include "app/Game.h"
#include "game/GameServices.h"
#include "support/engine/TestEngine.h"

namespace mw::test {

/// The whole game with its shipped resources, just started. Destroying one saves nothing, like a kill;
/// `engine().exit()` is the orderly way out.
class TestGame : public TestEngine {
public:
    explicit TestGame(const TestFolders& folders, const Options& options = {});

    [[nodiscard]] const app::Game& game() const { return *game_; }
    [[nodiscard]] const game::GameServices& services() const {
        return game_->parts().get<game::GameServices>();
    }

    /// Waits until the first screen is up.
    void finishLoading();

private:
    std::optional<app::Game> game_;
};

} // namespace mw::test
