#pragma once

#include "base/Time.h"

#include <functional>
#include <memory>
#include <optional>

namespace mw {
class Node;
}

namespace mw::zm {

struct LoadingConfig {
    Milliseconds loadingTime = 5s;
    /// Runs after the loading content has left, or has been marked to.
    std::function<void()> callback{};
    /// Makes what is shown instead of the looping sprite. A game object starts and stops with the content.
    std::function<std::shared_ptr<Node>()> loadingBuilder{};
    /// By default a little below the centre of the screen.
    std::optional<double> loadingX{};
    std::optional<double> loadingY{};
};

} // namespace mw::zm
