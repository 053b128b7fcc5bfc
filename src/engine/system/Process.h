/// Starting the desktop's own programs.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace mw::process {

/// Starts the program `arguments[0]`, looked up on the search path, with the other arguments as
/// they stand: no shell ever sees them. The program gets none of the game's files or streams.
///
/// False when it can't be started, or when it fails within `patience`. A program that is still
/// running by then (a browser, say) counts as a success and is left to itself.
[[nodiscard]] bool start(const std::vector<std::string>& arguments,
                         std::chrono::milliseconds patience = std::chrono::milliseconds{250});

} // namespace mw::process
