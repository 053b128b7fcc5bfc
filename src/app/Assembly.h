#pragma once

#include "app/GameParts.h"
#include "app/Library.h"
#include "app/StartUp.h"
#include "zmlibrary/core/CoreLayer.h"

namespace mw::app {

/// Everything that the start-up builds: the library, and then the game on its services. Each part is handed
/// the references that it is built from, as a local of the function that builds its layer, so the compiler
/// checks both that a part exists and that it was made before it is used; nothing is looked up as the game
/// starts.
class Assembly {
public:
    explicit Assembly(Engine& engine)
        : run_(engine), library_(startLibrary(engine, run_)), services_(startGame(library_.services, run_)) {}
    Assembly(const Assembly&) = delete;
    Assembly& operator=(const Assembly&) = delete;
    /// Takes down what the stage and the module loader hold first, while all that it refers to still stands;
    /// the parts then go in the reverse order of their making.
    ~Assembly() { library_.core.releaseDependents(); }

    [[nodiscard]] const game::GameServices& services() const { return services_; }

private:
    /// Holds the parts.
    StartUp run_;
    Library library_;
    const game::GameServices& services_;
};

} // namespace mw::app
