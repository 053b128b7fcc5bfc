#pragma once

#include "engine/scene/Group.h"

#include <string>

namespace mw {

/// The root of all nodes: the game's stage, and above it the overlay for the platform's own dialogs.
class Scene final : public Group {
public:
    struct ShownText {
        std::string text;
        Vec2 center;
    };

    Scene();

    [[nodiscard]] Group& stage() { return *stage_; }
    [[nodiscard]] Group& overlay() { return *overlay_; }

    /// Every text that can be seen within `screen`, bottom to top.
    [[nodiscard]] std::vector<ShownText> shownTexts(const Bounds& screen);

    /// Lets go of the nodes that were removed since the last call.
    void endFrame();

private:
    void keepUntilFrameEnds(std::shared_ptr<Node> node) override { removed_.push_back(std::move(node)); }

    std::shared_ptr<Group> stage_;
    std::shared_ptr<Group> overlay_;
    std::vector<std::shared_ptr<Node>> removed_;
};

} // namespace mw
