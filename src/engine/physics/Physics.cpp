/*
 * Couples scene nodes to a Box2D world that steps on each LateFrameEvent while it has bodies. A
 * step copies moved nodes into their bodies, runs the solver, copies moved bodies back to their
 * nodes, and only then reports the contacts noted on the way. Body and TouchJoint own their Box2D
 * counterparts, while shared and weak pointers cover the cases where a Physics, a body or a node
 * goes first. Positions are converted between content units and metres at this boundary.
 */
#include "engine/physics/Physics.h"

#include "base/Error.h"
#include "engine/render/DebugDrawing.h"
#include "engine/scene/Group.h"
#include "engine/system/EventBus.h"

#include <box2d/box2d.h>

#include <span>

namespace mw {
namespace {

/// The solver is tuned for things of about a metre.
constexpr double kUnitsPerMetre = 30;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// A transition may write the same position twice running where it turns, which looks like no write at all.
constexpr int kStepsHeldByAWrite = 3;
/// In square units. The solver rejects polygons that are much smaller.
constexpr double kLeastArea = 1;

b2Vec2 toMetres(Vec2 units) {
    return {static_cast<float>(units.x / kUnitsPerMetre), static_cast<float>(units.y / kUnitsPerMetre)};
}

Vec2 toUnits(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * kUnitsPerMetre;
}

// A node without a box yields four equal corners, whose area of 0 later keeps the body from
// getting a shape.
std::vector<Vec2> cornersOf(const Node& node) {
    const Bounds box = node.box().value_or(Bounds{});
    return {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
}

double areaOf(const std::vector<Vec2>& corners) {
    double twice = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 next = corners[(i + 1) % corners.size()];
        // The shoelace formula: each edge adds a cross product, and the sum is twice the signed
        // area. A 4 by 3 rectangle sums to 24 or -24 depending on its winding, and either gives
        // 12.
        twice += corners[i].x * next.y - corners[i].y * next.x;
    }
    return std::abs(twice) / 2;
}

void addShape(b2Body& body, const std::vector<Vec2>& corners, const Body::Options& options) {
    std::vector<b2Vec2> points;
    points.reserve(corners.size());
    for (const Vec2 corner : corners)
        points.push_back(toMetres(corner));
    b2PolygonShape polygon;
    polygon.Set(points.data(), static_cast<int>(points.size()));

    b2FixtureDef fixture;
    fixture.shape = &polygon;
    fixture.isSensor = options.isSensor;
    fixture.density = static_cast<float>(options.density);
    fixture.filter.categoryBits = options.filter.categoryBits;
    fixture.filter.maskBits = options.filter.maskBits;
    body.CreateFixture(&fixture);
}

} // namespace

// Holds the solver and the list of bodies, and listens to the solver's contacts. Both Physics and
// every Body share it, so the solver outlasts the last body in it.
struct Physics::World : b2ContactListener {
    // A contact seen from one side. The weak pointers let a body be destroyed between the contact
    // and its report.
    struct Contact {
        CollisionEvent::Phase phase;
        std::weak_ptr<Body*> listener;
        std::weak_ptr<Body*> other;
    };

    World() {
        // Box2D does not simulate a sleeping body, and changing the gravity does not wake one.
        solver.SetAllowSleeping(false);
        solver.SetContactListener(this);
        const b2BodyDef definition;
        ground = solver.CreateBody(&definition);
    }

    void BeginContact(b2Contact* contact) override { note(CollisionEvent::Phase::Began, *contact); }
    void EndContact(b2Contact* contact) override { note(CollisionEvent::Phase::Ended, *contact); }

    // Runs inside solver calls, during which Box2D forbids creating or destroying bodies, so it
    // only records. Each contact is queued twice, once for each body as the listener.
    void note(CollisionEvent::Phase phase, b2Contact& contact) {
        const auto ownerOf = [this](const b2Fixture* fixture) -> std::weak_ptr<Body*> {
            const auto found = std::ranges::find(bodies, fixture->GetBody(), &Body::body_);
            // A body already taken off the list gives an empty pointer, which report() treats as
            // expired.
            return found == bodies.end() ? nullptr : (*found)->self_;
        };
        const auto first = ownerOf(contact.GetFixtureA());
        const auto second = ownerOf(contact.GetFixtureB());
        contacts.push_back({phase, first, second});
        contacts.push_back({phase, second, first});
    }

    void step(EventBus& events) {
        if (bodies.empty())
            return;
        for (Body* body : bodies)
            body->followNode();
        solver.Step(static_cast<float>(Seconds(kFrameTime).count()), kVelocityIterations,
                    kPositionIterations);
        for (Body* body : bodies)
            body->moveNode();
        // The queue is emptied before any listener runs. A listener that destroys a body can cause
        // new contact endings, which then wait for the next step instead of altering the list
        // being walked.
        for (const Contact& contact : std::exchange(contacts, {}))
            events.guard([&] { report(contact); });
    }

    static void report(const Contact& contact) {
        // Tested anew for each contact, since the listener of an earlier one may have destroyed
        // either body.
        if (contact.listener.expired() || contact.other.expired())
            return;
        Body& listener = **contact.listener.lock();
        Node* other = (*contact.other.lock())->node_.lock().get();
        if (other && !listener.node_.expired())
            listener.onCollision.emit({contact.phase, *other});
    }

    void outline(std::vector<std::vector<Vec2>>& outlines) const {
        for (const Body* body : bodies) {
            const auto node = body->node_.lock();
            const b2Fixture* fixture = body->body_->GetFixtureList();
            if (!node || !node->parent() || !fixture)
                continue;
            // The cast holds because addShape() is the one place that makes fixtures, and it makes
            // polygons.
            const auto& polygon = static_cast<const b2PolygonShape&>(*fixture->GetShape());
            auto& corners = outlines.emplace_back();
            // Vertices are relative to the body, and the body lies in the coordinates of its
            // node's parent, so each corner passes through world and parent to reach content
            // coordinates.
            for (const b2Vec2 corner : std::span(polygon.m_vertices, polygon.m_vertices + polygon.m_count))
                corners.push_back(
                    node->parent()->localToContent(toUnits(body->body_->GetWorldPoint(corner))));
        }
    }

    b2World solver{{0, 0}};
    /// The fixed end of every joint.
    b2Body* ground = nullptr;
    // Not owned: a Body enters itself at the end of its constructor and leaves in its destructor.
    std::vector<Body*> bodies;
    std::vector<Contact> contacts;
};

Physics::Physics(EventBus& events)
    : world_(std::make_shared<World>()),
      stepping_(
          events.listen<LateFrameEvent>([this, &events](const LateFrameEvent&) { world_->step(events); })),
      outlining_(events.listen<BodyOutlinesEvent>(
          [this](const BodyOutlinesEvent& asked) { world_->outline(asked.outlines); })) {}

bool Physics::moving() const {
    return !world_->bodies.empty();
}

void Physics::setGravity(Vec2 gravity) {
    world_->solver.SetGravity(toMetres(gravity));
}

Body::Body(Physics& physics, Node& node, const Options& options)
    : world_(physics.world_), node_(weakNode(node)), place_(node.position()) {
    const std::vector<Vec2> corners = options.shape.empty() ? cornersOf(node) : options.shape;
    // Checked before the solver's body is created, because a constructor that throws does not run
    // ~Body() to destroy it.
    if (corners.size() > b2_maxPolygonVertices)
        throw Error("a body's shape has at most 8 corners");

    b2BodyDef definition;
    definition.type = options.type == Type::Dynamic ? b2_dynamicBody : b2_staticBody;
    definition.position = toMetres(place_);
    definition.fixedRotation = true;
    definition.linearDamping = static_cast<float>(options.linearDamping);
    definition.gravityScale = static_cast<float>(options.gravityScale);
    body_ = world_->solver.CreateBody(&definition);
    // Without a shape the body still exists, so velocity, gravity and joints can move it, but it
    // touches nothing.
    if (areaOf(corners) >= kLeastArea)
        addShape(*body_, corners, options);
    // No joint can pull what has no mass.
    if (body_->GetMass() <= 0) {
        // Static bodies also arrive here with no mass, but Box2D ignores mass data for any body
        // that is not dynamic.
        const b2MassData unitMass{1, {0, 0}, 0};
        body_->SetMassData(&unitMass);
    }
    world_->bodies.push_back(this);
}

Body::~Body() {
    // Off the list first: DestroyBody ends the contacts of this body, and note() must no longer
    // find it as an owner.
    std::erase(world_->bodies, this);
    world_->solver.DestroyBody(body_);
}

Vec2 Body::linearVelocity() const {
    return toUnits(body_->GetLinearVelocity());
}

void Body::setLinearVelocity(Vec2 velocity) {
    // A hold still in force would make moveNode() set the new velocity back to zero.
    letGo();
    body_->SetLinearVelocity(toMetres(velocity));
}

void Body::followNode() {
    const auto node = node_.lock();
    if (!node) {
        // Disabling ends the body's contacts, but report() sends nothing about them, as the node
        // is gone.
        body_->SetEnabled(false);
    } else if (node->position() != place_) {
        place_ = node->position();
        body_->SetTransform(toMetres(place_), 0);
        // Only a joint can contend with the written position, so a body without one keeps its
        // velocity and moves on in the same step.
        heldSteps_ = body_->GetJointList() ? kStepsHeldByAWrite : 0;
    }
}

// During a hold, whatever the solver did in this step is undone, so the joint's pull gains
// nothing. One write sets 3: that step and the next two are held, and the fourth lets the joint
// pull again. Each further change of position restarts the count.
void Body::moveNode() {
    if (heldSteps_ > 0) {
        --heldSteps_;
        body_->SetTransform(toMetres(place_), 0);
        body_->SetLinearVelocity({0, 0});
        return;
    }
    // A body at rest leaves its node alone, which keeps the solver's rounding out of the picture.
    const auto node = node_.lock();
    // Compared in the solver's own metres, because place_ came from or went into the body through
    // the same conversion.
    if (node && body_->GetPosition() != toMetres(place_)) {
        // Recorded along with the node's position, so that the next followNode() does not mistake
        // this move for one made from outside.
        place_ = toUnits(body_->GetPosition());
        node->setPosition(place_);
    }
}

// Takes over a pending move of the node before clearing the hold. Otherwise the next step would
// discover that move and, with a joint attached, begin a new hold.
void Body::letGo() {
    followNode();
    heldSteps_ = 0;
}

TouchJoint::TouchJoint(Body& body, Vec2 grip, const Options& options) : body_(body.self_), target_(grip) {
    // The body must be in its final place before the joint is made, since Box2D fixes the held
    // point on the body from the target at that moment.
    body.letGo();
    b2MouseJointDef definition;
    definition.bodyA = body.world_->ground;
    definition.bodyB = body.body_;
    definition.target = toMetres(grip);
    definition.maxForce = static_cast<float>(options.maxForce);
    // Stiffness and damping are worked out from the masses of the two bodies, which is why a
    // dynamic body without a shape is given a mass.
    b2LinearStiffness(definition.stiffness, definition.damping, static_cast<float>(options.frequency),
                      static_cast<float>(options.dampingRatio), definition.bodyA, definition.bodyB);
    joint_ = static_cast<b2MouseJoint*>(body.world_->solver.CreateJoint(&definition));
}

TouchJoint::~TouchJoint() {
    // A body takes its joints with it.
    if (const auto body = body_.lock())
        (*body)->world_->solver.DestroyJoint(joint_);
}

void TouchJoint::setTarget(Vec2 target) {
    target_ = target;
    // Once the body is gone joint_ points to a destroyed joint, so only the stored target changes.
    if (!body_.expired())
        joint_->SetTarget(toMetres(target));
}

} // namespace mw
