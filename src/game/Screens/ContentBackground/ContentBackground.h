#pragma once

#include <memory>

namespace mw {
class Node;
}

namespace mw::zm {
struct StyleServices;
}

namespace mw::game::ContentBackground {

/// The purple wallpaper that lies under every screen.
[[nodiscard]] std::shared_ptr<Node> newBackground(const zm::StyleServices& services);

} // namespace mw::game::ContentBackground
