/*
 * Keeps every inserted element in a list of its own until it is removed, while the base element's
 * slots decide which of them are worn.
 */
#include "game/Avatar/Avatar.h"

#include "game/Avatar/AvatarElement.h"
#include "game/Avatar/AvatarFactory.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"

#include <algorithm>

namespace mw::game {

Avatar::Avatar(const AvatarFactory& factory, int elementId, const std::vector<int>& childElements)
    : ZMGameObject(factory.services()), factory_(factory), baseElement_(factory.buildElement(elementId)) {
    baseElement_->placeIn(*this);
    if (auto* object = dynamic_cast<ZMGameObject*>(baseElement_.get()))
        gameObject_insert(*object);
    for (const int child : childElements)
        insertElement(child);
}

void Avatar::insertElement(int elementId) {
    baseElement_->insertElement(elements_.emplace_back(factory_.buildElement(elementId)));
}

void Avatar::removeElement(int elementId) {
    const auto found = std::ranges::find(elements_, elementId, &AvatarElement::id);
    if (found == elements_.end())
        return;
    // A copy that was displaced earlier is no longer held by the base, which then ignores this
    // call, and the copy just leaves the list.
    baseElement_->removeElement(**found);
    elements_.erase(found);
}

} // namespace mw::game
