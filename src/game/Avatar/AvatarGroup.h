#pragma once

#include "game/Avatar/AvatarElement.h"

#include <vector>

namespace mw::game {

/// Stacks its children by their slots. A child of any other slot is held but not drawn.
class AvatarGroup final : public AvatarContainer {
public:
    /// Back to front.
    explicit AvatarGroup(std::vector<std::string> groupSlots) : groupSlots_(std::move(groupSlots)) {}

private:
    void fillView(Group& view) override;
    void show(AvatarElement& child, Group& view) override;

    std::vector<std::string> groupSlots_;
};

} // namespace mw::game
