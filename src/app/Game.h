#pragma once

#include <string>
#include <vector>

namespace mw {
class Engine;
}

namespace mw::app {

/// The module paths of the contents on the three stacks, bottom to top.
struct StackPaths {
    std::vector<std::string> main;
    std::vector<std::string> popup;
    std::vector<std::string> banner;
};

/// The whole game, running on an engine.
class Game {
public:
    explicit Game(Engine& engine);

    [[nodiscard]] StackPaths stacks() const;
};

} // namespace mw::app
