#pragma once

#include <string>

namespace mw {
struct EngineOptions;
}

namespace mw::app {

/// What the player is told in a window of its own when the game can't start, in the device's language.
struct LaunchNotice {
    std::string title;
    std::string message;
};

/// For a data folder that can't be written, which the message names.
[[nodiscard]] LaunchNotice unwritableFolderNotice(const EngineOptions& options);

/// Shows that notice, and returns once the player has closed it.
void tellUnwritableFolder(const EngineOptions& options);

} // namespace mw::app
