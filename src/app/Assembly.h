#pragma once

#include "app/GameParts.h"
#include "app/Library.h"
#include "app/StartUp.h"

namespace mw::app {

/// Everything that the start-up builds, as members built in order: the library, and then the game on its
/// services. Each part is handed the references that it is built from, so the compiler checks the wiring,
/// which nothing looks up as the game starts.
class Assembly {
public:
    explicit Assembly(Engine& engine)
        : run_(engine), library_(engine, run_), game_(library_.services(), run_) {}
    Assembly(const Assembly&) = delete;
    Assembly& operator=(const Assembly&) = delete;
    /// Takes down what the stage and the module loader hold first, while all that it refers to still stands;
    /// the members then go in the reverse order of their building.
    ~Assembly() { library_.releaseDependents(); }

    [[nodiscard]] const game::GameServices& services() const { return game_.services(); }

private:
    StartUp run_;
    Library library_;
    GameParts game_;
};

} // namespace mw::app
