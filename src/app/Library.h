/// The shared library as this game starts it.
#pragma once

#include "app/StartUp.h"
#include "zmlibrary/services/LibraryServices.h"

namespace mw::zm {
class CoreLayer;
}

namespace mw::app {

/// What the game is built on of the library's layers.
struct Library {
    /// The services of the topmost layer, which include all the others.
    const zm::LibraryServices& services;
    /// Destroys the nodes on the stage and the loaded modules, which refer to the services of every layer and
    /// of the game, before any of those goes.
    zm::CoreLayer& core;
};

/// Builds the library's layers, each from the services of the one beneath it, with the steps that fall
/// between them. Their order matters three times over: a step uses what those before it made, system events
/// reach listeners in the order they registered, and display layers lie in the order they were made.
[[nodiscard]] Library startLibrary(Engine& engine, StartUp& run);

} // namespace mw::app
