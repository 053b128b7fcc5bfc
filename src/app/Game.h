#pragma once

#include "app/Assembly.h"

#include <string>
#include <vector>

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
    /// Runs the start-up. Throws, naming the step, when something that the game can't do without fails.
    explicit Game(Engine& engine);

    [[nodiscard]] StackPaths stacks() const;
    [[nodiscard]] const Assembly& parts() const { return parts_; }

private:
    Assembly parts_;
};

} // namespace mw::app
