#pragma once

#include <memory>
#include <string>
#include <vector>

namespace mw {
class Engine;
}

namespace mw::game {
struct GameServices;
}

namespace mw::app {

class Assembly;

/// The module paths of the contents on the three stacks, bottom to top.
struct StackPaths {
    std::vector<std::string> main;
    std::vector<std::string> popup;
    std::vector<std::string> banner;
};

/// The whole game, running on an engine.
class Game {
public:
    /// Runs the start-up. Throws, naming the step, when something that the game can't do without fails.
    explicit Game(Engine& engine);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    [[nodiscard]] StackPaths stacks() const;
    [[nodiscard]] const game::GameServices& services() const;

private:
    std::unique_ptr<const Assembly> parts_;
};

} // namespace mw::app
