/*
 * Gives each listed slot a layer, so that depth follows the list, not the order of insertion.
 */
#include "game/Avatar/AvatarGroup.h"

#include "engine/scene/Group.h"

#include <algorithm>

namespace mw::game {

void AvatarGroup::fillView(Group& view) {
    while (view.numChildren() < groupSlots_.size())
        view.add<Group>();
}

void AvatarGroup::show(AvatarElement& child, Group& view) {
    // The slot's index is its layer's, so fillView must run first.
    if (const auto place = std::ranges::find(groupSlots_, child.slot); place != groupSlots_.end())
        child.placeIn(*view.children().at(static_cast<std::size_t>(place - groupSlots_.begin())));
}

} // namespace mw::game
