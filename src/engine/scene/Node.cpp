/*
 * Gives a scene node its place, its input and its end. Drawing carries transforms and alpha down
 * from parent to child, while hit testing carries a point down through the inverse transforms, so
 * both depend on the same mapping to the parent. Listeners, mask and lifetime token sit in a side
 * block that is made on first need, and code that only reads must allow for its absence. Removal
 * detaches the node first and then retires it, once, along with what it holds.
 */
#include "engine/scene/Node.h"

#include "engine/render/Batch.h"
#include "engine/render/Mask.h"
#include "engine/scene/Group.h"

namespace mw {

struct Node::Extras {
    Handlers<TouchEvent> touch;
    Handlers<TapEvent> tap;
    Handlers<WheelEvent> wheel;
    Signal<> finalize;
    std::shared_ptr<void> life;
    std::shared_ptr<const Mask> mask;
    MaskPlacement maskPlacement;

    [[nodiscard]] Transform maskToNode() const {
        return Transform::compose(maskPlacement.position, maskPlacement.scale, maskPlacement.rotation);
    }
};

namespace {

template <class Event>
bool dispatchTo(Node& node, Handlers<Event>& handlers, Event& event) {
    // A listener may drop the last other hold on the node, so this one lasts until the dispatch is
    // over.
    const std::shared_ptr<Node> held = node.weak_from_this().lock();
    event.target = &node;
    return handlers.dispatch(event);
}

/// The scale at which a length `own` measures `wanted`, mirrored like `current`.
double scaleFor(double wanted, double own, double current) {
    // A mirrored node 50 long that is to measure 100 gets scale -2. Without a length there is
    // nothing to divide by, and the scale stays.
    return own > 0 ? std::copysign(wanted / own, current) : current;
}

} // namespace

Node::Node() = default;

Node::~Node() = default;

// Const, yet it may allocate, so that a const query can register a listener or hand out a token.
Node::Extras& Node::extras() const {
    if (!extras_)
        extras_ = std::make_unique<Extras>();
    return *extras_;
}

void Node::setWidth(double width) {
    scale_.x = scaleFor(width, this->width(), scale_.x);
}

void Node::setHeight(double height) {
    scale_.y = scaleFor(height, this->height(), scale_.y);
}

Vec2 Node::anchorPoint() const {
    const Bounds own = box().value_or(Bounds{});
    return {own.xMin + anchor_.x * own.width(), own.yMin + anchor_.y * own.height()};
}

Transform Node::toParent() const {
    Transform transform = Transform::compose(position_, scale_, rotation_);
    // The anchor point must land on the position. With position 10, scale 2 and a box from -50 to
    // 50 anchored at its left edge, the origin goes to 10 + 2 * 50 = 110 and the left edge to 10.
    const Vec2 origin = transform.apply(-anchorPoint());
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toContent() const {
    return parent_ ? parent_->toContent() * toParent() : toParent();
}

std::optional<Bounds> Node::measure(const Transform& transform) const {
    const std::optional<Bounds> own = box();
    return own ? std::optional(transform.apply(*own)) : std::nullopt;
}

// A node with nothing to measure yields an empty box at its transformed origin.
Bounds Node::boundsUnder(const Transform& transform) const {
    return measure(transform).value_or(Bounds::at(transform.apply(Vec2{}), {}));
}

void Node::setMask(std::shared_ptr<const Mask> mask) {
    extras().mask = std::move(mask);
    // A new mask starts from the default placement, not that of the mask before it.
    extras_->maskPlacement = {};
}

const Mask* Node::mask() const {
    return extras_ ? extras_->mask.get() : nullptr;
}

MaskPlacement& Node::maskPlacement() {
    return extras().maskPlacement;
}

void Node::toFront() {
    if (parent_)
        parent_->insert(*this);
}

void Node::toBack() {
    if (parent_)
        parent_->insertAt(0, shared_from_this());
}

void Node::removeSelf() {
    if (removed_)
        return;
    // Releasing the node may drop the group's hold on it, and it still has to retire afterwards.
    const std::shared_ptr<Node> self = weak_from_this().lock();
    if (Group* const parent = parent_) {
        parent->keepUntilFrameEnds(self);
        parent->release(*this);
    }
    retire();
}

void Node::retire() {
    // The flag is set before any listener runs, so a finalize listener that removes the node again
    // does nothing.
    if (std::exchange(removed_, true))
        return;
    if (extras_) {
        // The token expires before the finalize listeners run, so whoever watches it already sees
        // the node as gone.
        extras_->life.reset();
        extras_->touch.clear();
        extras_->tap.clear();
        extras_->wheel.clear();
        extras_->finalize.emit();
        extras_->finalize.clear();
    }
    // A group retires its children here, after its own listeners have been told.
    finalize();
}

// The token carries no data; only its expiry matters. A removed node hands out one that has
// already expired.
std::weak_ptr<void> Node::lifetime() const {
    if (removed_)
        return {};
    if (!extras().life)
        extras_->life = std::make_shared<char>();
    return extras_->life;
}

template <class Event>
Handlers<Event>& Node::listeners() const {
    // The tuple of references is searched by type, so each event type may occur in it only once.
    return std::get<Handlers<Event>&>(std::tie(extras().touch, extras().tap, extras().wheel));
}

// The template's body is visible only here, so each event type that other sources use must be
// instantiated.
template Handlers<TouchEvent>& Node::listeners() const;
template Handlers<TapEvent>& Node::listeners() const;
template Handlers<WheelEvent>& Node::listeners() const;

Subscription Node::onTouch(Handlers<TouchEvent>::Listener listener) {
    return extras().touch.connect(std::move(listener));
}

Subscription Node::onTap(Handlers<TapEvent>::Listener listener) {
    return extras().tap.connect(std::move(listener));
}

Subscription Node::onWheel(Handlers<WheelEvent>::Listener listener) {
    return extras().wheel.connect(std::move(listener));
}

Subscription Node::onFinalize(std::function<void()> listener) {
    return extras().finalize.connect(std::move(listener));
}

void Node::swallowInput() {
    const auto claim = [](const auto&) { return true; };
    onTouch(claim).detach();
    onTap(claim).detach();
    onWheel(claim).detach();
}

// The event is taken by value, so setting its target leaves the caller's copy alone. Without a
// side block there are no listeners, and the answer is false.
bool Node::dispatch(TouchEvent event) {
    return extras_ && dispatchTo(*this, extras_->touch, event);
}

bool Node::dispatch(TapEvent event) {
    return extras_ && dispatchTo(*this, extras_->tap, event);
}

bool Node::dispatch(WheelEvent event) {
    return extras_ && dispatchTo(*this, extras_->wheel, event);
}

void Node::render(Batch& batch, const DrawState& outer) const {
    if (!visible_ || !(alpha_ > 0))
        return;
    // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25.
    const DrawState state{outer.transform * toParent(), outer.alpha * alpha_};
    const Mask* const stencil = mask();
    if (stencil)
        batch.pushClip(state.transform * extras_->maskToNode(), stencil->box(), stencil->texture());
    draw(batch, state);
    if (stencil)
        batch.popClip();
}

void Node::collectHits(Vec2 pointInParent, std::vector<std::shared_ptr<Node>>& hits) {
    // A group that is merely transparent can be marked; a hidden one shuts out all that it holds.
    const bool unseen = !visible_ || !(alpha_ > 0);
    // An unseen node goes on only if marked hit testable, and a hidden group not even then.
    if (unseen && (!hitTestable_ || (!visible_ && asGroup())))
        return;
    const Transform transform = toParent();
    // A scale of zero flattens the node, and such a transform has no inverse to bring the point
    // inside.
    if (transform.determinant() == 0)
        return;
    const Vec2 point = transform.inverted().apply(pointInParent);
    if (mask() && extras_->maskPlacement.masksTouches) {
        // The point is in node units by now and must be taken back through the mask's own
        // placement as well.
        const Transform placed = extras_->maskToNode();
        if (placed.determinant() == 0 || !mask()->shows(placed.inverted().apply(point)))
            return;
    }
    hitTest(point, hits);
}

bool Node::contains(Vec2 point) const {
    const std::optional<Bounds> own = box();
    return own && own->contains(point);
}

void Node::hitTest(Vec2 point, std::vector<std::shared_ptr<Node>>& hits) {
    // The hit list shares ownership, so the node must itself be held by a shared pointer.
    if (contains(point))
        hits.push_back(shared_from_this());
}

} // namespace mw
