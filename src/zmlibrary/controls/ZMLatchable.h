#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Group.h"
#include "zmlibrary/core/ZMGameObject.h"

#include <set>

namespace mw::zm {

/// A base for a node with a body that latchables can be dropped on.
class LatchTarget {
public:
    explicit LatchTarget(std::string type) : latchType(std::move(type)) {}
    virtual ~LatchTarget() = default;

    std::string latchType;
    /// A full target takes nothing more.
    bool latchFull = false;
};

/// Where a latchable can come to rest: on a node, for as long as that lasts, or at a fixed point. Either lies
/// in the coordinates of the latchable's parent.
class Latch {
public:
    Latch(Vec2 point) : point_(point) {}
    Latch(Node& node) : node_(weakNode(node)) {}

    /// Nothing once the node has gone.
    [[nodiscard]] std::optional<Vec2> position() const { return node() ? node()->position() : point_; }
    /// Null for a point.
    [[nodiscard]] Node* node() const { return node_.lock().get(); }
    [[nodiscard]] LatchTarget* target() const { return dynamic_cast<LatchTarget*>(node()); }

    friend bool operator==(const Latch& a, const Latch& b) {
        return a.node() == b.node() && a.point_ == b.point_;
    }

private:
    std::weak_ptr<Node> node_;
    std::optional<Vec2> point_;
};

/// A group that is dragged by a joint and, when let go, pulled onto the nearest target that it overlaps and
/// accepts, or else back to its current latch. Its controls are off until it is started and they are switched
/// on.
class ZMLatchable : public Group, public ZMGameObject {
public:
    /// A sensor that slows quickly.
    static inline const Body::Options kDefaultBody{.linearDamping = 22, .gravityScale = 0};

    struct Config {
        /// Of the invisible rectangle that takes touches.
        Size size;
        /// The rectangle's centre, which is also the point that is put on a latch.
        Vec2 offset;
        /// The accepted `latchType`s.
        std::set<std::string> latchesTo;

        /// Of the body; the rectangle when empty.
        std::vector<Vec2> shape;
        CollisionFilter collisionFilter;
        /// Its other options. Without any there is no body, and the object jumps where it would be pulled.
        std::optional<Body::Options> body = kDefaultBody;
        TouchJoint::Options joint;

        /// These two hear every event first, while the controls are on.
        std::function<void(const TouchEvent&)> onTouch;
        std::function<void(const CollisionEvent&)> onCollision;
        /// For targets of every type.
        std::function<void(Node& target)> onHoverLatch;
        std::function<void(Node& target)> onUnhoverLatch;
        /// A pull has begun, or has ended.
        std::function<void(const Latch&)> onLatch;
        std::function<void(const Latch&)> onDidLatch;

        GameObjectCallbacks callbacks;
        GameObjectNotifications notifications;
    };

    ZMLatchable(const CoreServices& services, Config config);

    /// Switching off ends a drag and lets go of the latch's pull.
    void setLatchControlsActive(bool active);
    [[nodiscard]] bool latchControlsActive() const { return active_; }

    /// Makes it the current latch and, with the controls on, pulls the object there; it takes no touch on its
    /// way. Does nothing while a finger holds the object.
    void latchTo(const Latch& latch);
    /// Where a release would send it: an overlapped target other than the current one is preferred.
    [[nodiscard]] std::optional<Latch> getPreferredLatch() const;
    [[nodiscard]] const std::optional<Latch>& currentLatch() const { return current_; }
    /// Nothing clears it and ends its pull.
    void setCurrentLatch(const std::optional<Latch>& latch);
    /// Forgets the counted latches, the current one aside, that are full or of no accepted type.
    void cleanLatches();

    /// Counts the overlaps with a latch; at 0 or less it is forgotten.
    void setLatchReferenceCount(const Latch& latch, int count);
    void incrementLatchReferenceCount(const Latch& latch, int step);

    /// Lets go of the finger.
    void finishTouch();
    /// And of the latch.
    void deleteJoints();

protected:
    void onStart() override;
    void onStop() override;
    void finalize() override;

private:
    struct Counted {
        Latch latch;
        int count;
    };

    bool touch(const TouchEvent& event);
    void collision(const CollisionEvent& event);
    void pull(std::optional<TouchJoint>& joint, Vec2 from, Vec2 to);
    [[nodiscard]] Vec2 latchPoint() const { return position() + config_.offset; }
    [[nodiscard]] bool accepts(const Latch& latch) const;
    void scheduleTravelCheck(const Latch& latch, Milliseconds wait, int checks);
    void checkTravel(const Latch& latch, int checks);

    Config config_;
    std::optional<Body> body_;
    std::optional<TouchJoint> dragJoint_;
    std::optional<TouchJoint> latchJoint_;
    std::vector<Counted> latches_;
    std::optional<Latch> current_;
    std::optional<int> touchId_;
    /// Where the finger holds the object, from its position.
    Vec2 grip_;
    bool active_ = false;
    bool travelling_ = false;
};

} // namespace mw::zm
