#pragma once

#include <string>
#include <string_view>

namespace mw {
class Harness;
}
namespace mw::app {
class Game;
}

namespace mw::tools {

/// Carries out one line of the driver's language (see docs/driver.md) and answers with one line of JSON.
[[nodiscard]] std::string runCommand(Harness& harness, const app::Game& game, std::string_view line);

} // namespace mw::tools
