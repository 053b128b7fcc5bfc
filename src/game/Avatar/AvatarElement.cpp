/*
 * Fills and empties the slots of an avatar's tree and keeps its drawing in step. A new child first
 * pushes out the one in its slot, and is drawn at once only if the container has a view. The view
 * is held weakly, so it lasts only while something else owns it.
 */
#include "game/Avatar/AvatarElement.h"

#include "engine/scene/Tint.h"

namespace mw::game {

void AvatarColor::placeIn(Node& object) {
    tint(object, colorConfig);
}

std::shared_ptr<AvatarElement> AvatarElementManager::getElementFromSlot(std::string_view slotName) const {
    const auto found = elements_.find(slotName);
    return found == elements_.end() ? nullptr : found->second;
}

void AvatarContainer::insertElement(std::shared_ptr<AvatarElement> child) {
    if (!child)
        return;
    if (const auto displaced = slots_.getElementFromSlot(child->slot))
        removeElement(*displaced);
    slots_.insertElement(child->slot, child);
    if (const auto view = view_.lock())
        show(*child, *view);
}

void AvatarContainer::removeElement(const AvatarElement& child) {
    const auto held = slots_.getElementFromSlot(child.slot);
    // Compared by identity, so that an element displaced earlier cannot take out the one that now
    // fills its slot.
    if (held.get() != &child)
        return;
    // The local pointer keeps the child alive after the slot lets go, so that its drawing can
    // still be removed.
    slots_.removeElementFromSlot(held->slot);
    held->destroyView();
}

void AvatarContainer::placeIn(Node& object) {
    Group* group = object.asGroup();
    if (!group)
        return;
    if (const auto view = createView(); view->parent() != group)
        group->insert(view);
}

void AvatarContainer::destroyView() {
    if (const auto view = view_.lock())
        view->removeSelf();
}

std::shared_ptr<Group> AvatarContainer::createView() {
    if (const auto view = view_.lock())
        return std::static_pointer_cast<Group>(view->shared_from_this());

    auto view = std::make_shared<Group>();
    view_ = weakNode(*view);
    fillView(*view);
    for (const auto& [slotName, child] : slots_.getElements())
        show(*child, *view);
    return view;
}

} // namespace mw::game
