/*
 * Passes each change of the virtual position on to the children as a relative shift.
 */
#include "zmlibrary/controls/maps/ZMPhysicsGroup.h"

namespace mw::zm {

void ZMPhysicsGroup::setPosition(Vec2 position) {
    const Vec2 change = position - std::exchange(virtualPosition_, position);
    for (const auto& child : children()) {
        // The cast picks the nested group's own `translate`, which moves its children in turn; the
        // one of `Node` would move its real origin.
        if (auto* const nested = dynamic_cast<ZMPhysicsGroup*>(child.get()))
            nested->translate(change.x, change.y);
        else
            child->translate(change.x, change.y);
    }
}

AnimatedProperty ZMPhysicsGroup::xTo(double target) {
    return {[this] { return x(); }, [this](double value) { setX(value); }, target};
}

AnimatedProperty ZMPhysicsGroup::yTo(double target) {
    return {[this] { return y(); }, [this](double value) { setY(value); }, target};
}

} // namespace mw::zm
