#include "app/Game.h"
#include "app/LaunchFrame.h"
#include "app/LaunchNotice.h"
#include "engine/Engine.h"
#include "engine/desktop/ExitSignals.h"
#include "engine/desktop/Launch.h"
#include "engine/desktop/MainLoop.h"
#include "engine/desktop/WindowHost.h"
#include "engine/render/Textures.h"

#include <fmt/core.h>

int main(int argc, char** argv) {
    using namespace mw;

    const Program program{.name = "moonwarden",
                          .folderName = "moonwarden",
                          .description = "Moonwarden: a young witch's diary.",
                          .version = MOONWARDEN_VERSION,
                          .tellUnwritableFolder = app::tellUnwritableFolder};
    return launch(program, argc, argv, [](Launch options) {
        // A desktop may ask the game to end as soon as its window shows, while the rest is still being built.
        const ExitSignals signals;
        std::optional<app::LaunchPicture> picture;
        WindowHost window("Moonwarden", options.engine.device.pixels, options.window,
                          [&] { picture = app::readLaunchPictureAhead(options.engine); });
        options.engine.device.pixels = window.devicePixels();
        Engine engine(window, options.engine);

        // The launch image is up before the rest of the game is built behind it, as a phone shows it.
        std::optional<app::LaunchFrame> launch = app::launchFrame(engine, std::move(picture));
        if (launch)
            window.present(launch->batch);
        engine.textures().forgetReadAhead();
        const auto firstFrame = std::chrono::steady_clock::now();

        window.setIcon(options.engine.folders.resources / "Icon.png");
        engine.console()
            .onLine.connect([](std::string_view line) { fmt::print(stderr, "{}\n", line); })
            .detach();
        app::Game game(engine);
        launch.reset();
        runMainLoop(engine, window, firstFrame, signals);
    });
}
