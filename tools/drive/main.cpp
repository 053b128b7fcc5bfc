/*
 * Runs the game off screen as a loop of one request and one answer. Lines read from standard input
 * go to runCommand, and its answers leave on standard output. The harness is built before the
 * game, which needs its engine.
 */
#include "app/Game.h"
#include "drive/Driver.h"
#include "engine/desktop/Harness.h"
#include "engine/desktop/Launch.h"
#include "engine/system/EventBus.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace mw;

    const Program program{
        .name = "moonwarden-drive",
        .folderName = "moonwarden",
        .description = "Moonwarden off screen, on a virtual clock, played by commands on standard input.",
        .version = MOONWARDEN_VERSION,
        .scripted = true};
    return launch(program, argc, argv, [](const Launch& options) {
        Harness harness(options.engine);
        Engine& engine = harness.engine();
        // Console lines go to standard error so that they do not mix with the answers.
        engine.console().onLine.connect([](std::string_view line) { std::cerr << line << '\n'; }).detach();

        app::Game game(engine);
        engine.events().dispatch(SystemEvent{SystemEvent::Type::Start});
        // The exit request is tested before another line is awaited.
        for (std::string line; !engine.exitRequested() && std::getline(std::cin, line);)
            // Each answer goes out at once, to whoever waits for it at the other end of the pipe.
            std::cout << tools::runCommand(harness, game, line) << '\n' << std::flush;
        engine.exit();
    });
}
