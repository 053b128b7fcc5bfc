#pragma once

#include "engine/scene/Group.h"
#include "engine/scene/Transitions.h"

namespace mw::zm {

/// A group that stays where it is and moves its children instead, since bodies collide only while their
/// groups share one origin. A child that comes later follows only later moves.
///
/// The position below is the virtual one. Through a plain `Node`, as in a transition's `x`, one reaches the
/// real position; animate the virtual one with `xTo` and `yTo`.
class ZMPhysicsGroup : public Group {
public:
    [[nodiscard]] double x() const { return virtualPosition_.x; }
    [[nodiscard]] double y() const { return virtualPosition_.y; }
    [[nodiscard]] Vec2 position() const { return virtualPosition_; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(Vec2 position);
    void setPosition(double x, double y) { setPosition({x, y}); }
    void translate(double dx, double dy) { setPosition(x() + dx, y() + dy); }

    /// For the `properties` of a transition whose target is this group.
    [[nodiscard]] AnimatedProperty xTo(double target);
    [[nodiscard]] AnimatedProperty yTo(double target);

private:
    Vec2 virtualPosition_;
};

} // namespace mw::zm
