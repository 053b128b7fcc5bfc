/// From a command line to the options of a run.
#pragma once

#include "engine/EngineOptions.h"

#include <functional>
#include <optional>
#include <string>

namespace mw {

struct Program {
    /// Of the executable.
    std::string name;
    /// Names the folder of the saves under the user's data, and of the resources under an installation's.
    std::string folderName;
    std::string description;
    std::string version;
    /// A scripted run also takes --now and --seed, and keeps away from the player's saves unless told.
    bool scripted = false;
    /// Tells the player that the data folder of the run can't be written, after the terminal: one who starts
    /// the game from a menu sees no terminal. Returns once the player has read it, and the program ends.
    std::function<void(const EngineOptions& refused)> tellUnwritableFolder{};
};

struct Launch {
    EngineOptions engine;
    /// The window's size, where one was asked for; otherwise it is made for the device's screen.
    std::optional<PixelSize> window;
};

/// The screen of a device shown in a window of `window` pixels. A device whose screen is taller than wide
/// in a window that is wider than tall keeps its upright screen, of its own proportions, as tall as the
/// window: the game is held upright, and the window shows it between bars. Otherwise the screen is the
/// window's.
[[nodiscard]] PixelSize screenInWindow(PixelSize device, PixelSize window);

/// Reads the options, claims the data folder and calls `run`. Whatever goes wrong, there or as an exception
/// out of `run`, becomes one line on the terminal; a data folder that can't be written is told to the player
/// as well. Answers the exit status.
[[nodiscard]] int launch(const Program& program, int argc, const char* const* argv,
                         const std::function<void(Launch)>& run);

} // namespace mw
