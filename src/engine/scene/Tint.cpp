/*
 * Hands one colour down a tree of nodes: painted nodes take it, and a tintable group gets the call
 * itself, so its override decides.
 */
#include "engine/scene/Tint.h"

#include "engine/scene/Painted.h"

namespace mw {

void TintableGroup::setFillColor(const Color& color) {
    tintDescendants(*this, color);
}

void tint(Node& node, const Color& color) {
    if (auto* painted = dynamic_cast<Painted*>(&node))
        painted->setFillColor(color);
    else if (auto* group = dynamic_cast<TintableGroup*>(&node))
        group->setFillColor(color);
}

void tintDescendants(Group& group, const Color& color) {
    for (const auto& child : group.children()) {
        // tint() would pass over a plain group, so the walk enters it here.
        if (Group* inner = child->asGroup(); inner && !dynamic_cast<TintableGroup*>(inner))
            tintDescendants(*inner, color);
        else
            tint(*child, color);
    }
}

} // namespace mw
