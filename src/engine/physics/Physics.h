/// Bodies that report overlaps and can be pulled about. Lengths are content units and times are seconds.
#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"

#include <cstdint>

class b2Body;
class b2MouseJoint;

namespace mw {

class EventBus;
class Node;

/// Two bodies meet when each one's category is in the other's mask.
struct CollisionFilter {
    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = 0xffff;
};

struct CollisionEvent {
    enum class Phase { Began, Ended };

    Phase phase;
    Node& other;
};

/// The world that bodies live in. It steps at the end of every frame in which it has any.
class Physics {
public:
    explicit Physics(EventBus& events);

    /// Units a second², none at first.
    void setGravity(Vec2 gravity);
    /// True while a body lies in the world, which each step may move.
    [[nodiscard]] bool moving() const;

private:
    friend class Body;
    friend class TouchJoint;
    struct World;

    /// Shared with the bodies, which may outlive this object.
    std::shared_ptr<World> world_;
    Subscription stepping_;
    Subscription outlining_;
};

/// Ties a node to the world for as long as this object lives and the node is not removed.
///
/// The body lies at the node's position in its parent's coordinates, whatever the parent, and ignores the
/// node's scale and rotation. Moving the node moves the body and wins over every joint.
class Body {
public:
    enum class Type { Dynamic, Static };

    struct Options {
        Type type = Type::Dynamic;
        /// A convex polygon of 3 to 8 corners about the node's position; the node's box when empty.
        std::vector<Vec2> shape;
        /// A sensor reports overlaps and pushes nothing.
        bool isSensor = true;
        double density = 1;
        CollisionFilter filter;
        double linearDamping = 0;
        double gravityScale = 1;
    };

    /// A shape with too many corners is an error; one without area overlaps nothing.
    Body(Physics& physics, Node& node, const Options& options);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    [[nodiscard]] Vec2 linearVelocity() const;
    void setLinearVelocity(Vec2 velocity);

    /// Sent after the step, so a listener may do anything. Nothing is sent about a body that has gone.
    Signal<const CollisionEvent&> onCollision;

private:
    friend class Physics;
    friend class TouchJoint;

    void followNode();
    void moveNode();
    void letGo();

    std::shared_ptr<Physics::World> world_;
    std::weak_ptr<Node> node_;
    /// Joints and pending events hold this weakly, to learn that the body has gone.
    std::shared_ptr<Body*> self_ = std::make_shared<Body*>(this);
    b2Body* body_ = nullptr;
    /// Where body and node last agreed to be.
    Vec2 place_;
    /// For how many more steps a position that was written to the node holds the body.
    int heldSteps_ = 0;
};

/// Pulls a point of a dynamic body towards a target, as a finger does. It may outlive its body.
class TouchJoint {
public:
    struct Options {
        double maxForce = 1'000'000;
        /// In hertz; the higher, the stiffer.
        double frequency = 10'000;
        double dampingRatio = 1;
    };

    /// `grip`, in the coordinates of the node's parent, is the point that is held, and the first target.
    TouchJoint(Body& body, Vec2 grip, const Options& options);
    TouchJoint(const TouchJoint&) = delete;
    TouchJoint& operator=(const TouchJoint&) = delete;
    ~TouchJoint();

    [[nodiscard]] Vec2 target() const { return target_; }
    void setTarget(Vec2 target);

private:
    std::weak_ptr<Body*> body_;
    b2MouseJoint* joint_ = nullptr;
    Vec2 target_;
};

} // namespace mw
