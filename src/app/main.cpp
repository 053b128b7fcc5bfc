#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/desktop/Launch.h"
#include "engine/desktop/MainLoop.h"
#include "engine/desktop/WindowHost.h"

#include <fmt/core.h>

int main(int argc, char** argv) {
    using namespace mw;

    const Program program{.name = "moonwarden",
                          .folderName = "moonwarden",
                          .description = "Moonwarden: a young witch's diary.",
                          .version = MOONWARDEN_VERSION};
    return launch(program, argc, argv, [](Launch options) {
        WindowHost window("Moonwarden", options.engine.device.pixels, options.fixedWindow);
        window.setIcon(options.engine.folders.resources / "Icon.png");
        options.engine.device.pixels = window.devicePixels();

        Engine engine(window, options.engine);
        engine.console()
            .onLine.connect([](std::string_view line) { fmt::print(stderr, "{}\n", line); })
            .detach();
        app::Game game(engine);
        runMainLoop(engine, window);
    });
}
