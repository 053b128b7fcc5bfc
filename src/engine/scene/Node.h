/// The base of everything that is drawn or touched.
#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "engine/input/InputEvents.h"

#include <memory>
#include <optional>
#include <string_view>

namespace mw {

class Batch;
class Group;
class Mask;
struct DrawState;

/// Where a mask lies in its node's own coordinates.
struct MaskPlacement {
    Vec2 position;
    Vec2 scale{1, 1};
    double rotation = 0;
    /// Whether the hidden parts also let touches pass by.
    bool masksTouches = true;
};

/// A node is owned by its parent; make one with `Group::add`. Its position places its anchor in the
/// parent's coordinates, and it is scaled and turned (clockwise, in degrees) about that point.
/// The own coordinates of a shape, image or text have their origin at its centre, whatever the anchor.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    [[nodiscard]] double x() const { return position_.x; }
    [[nodiscard]] double y() const { return position_.y; }
    [[nodiscard]] Vec2 position() const { return position_; }
    void setX(double x) { position_.x = x; }
    void setY(double y) { position_.y = y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(double x, double y) { position_ = {x, y}; }
    void translate(double dx, double dy) { position_ += {dx, dy}; }

    /// A negative scale mirrors.
    [[nodiscard]] double xScale() const { return scale_.x; }
    [[nodiscard]] double yScale() const { return scale_.y; }
    void setXScale(double scale) { scale_.x = scale; }
    void setYScale(double scale) { scale_.y = scale; }
    void setScale(double scale) { scale_ = {scale, scale}; }
    void setScale(double x, double y) { scale_ = {x, y}; }
    void scaleBy(double x, double y) { scale_ = {scale_.x * x, scale_.y * y}; }

    [[nodiscard]] double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }

    /// A share of the node's box, from (0, 0) at the top left to (1, 1).
    [[nodiscard]] Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    void setAnchor(double x, double y) { anchor_ = {x, y}; }

    /// Multiplies down the tree and is clamped only when drawn.
    [[nodiscard]] double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = alpha; }
    [[nodiscard]] bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Lets a hidden or fully transparent node be touched, though never inside a hidden group.
    [[nodiscard]] bool isHitTestable() const { return hitTestable_; }
    void setHitTestable(bool hitTestable) { hitTestable_ = hitTestable; }

    /// What the node covers in its own coordinates; nothing for an empty group.
    [[nodiscard]] virtual std::optional<Bounds> box() const = 0;
    /// Of the box, so before the node's scale and rotation.
    [[nodiscard]] Size size() const { return box().value_or(Bounds{}).size(); }
    [[nodiscard]] double width() const { return size().width; }
    [[nodiscard]] double height() const { return size().height; }
    /// A rectangle or an image is resized; anything else is scaled to measure this much in its parent.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// What the node covers on the stage, or in its parent's coordinates.
    [[nodiscard]] Bounds contentBounds() const { return boundsUnder(toContent()); }
    [[nodiscard]] Bounds boundsInParent() const { return boundsUnder(toParent()); }
    [[nodiscard]] double contentWidth() const { return contentBounds().width(); }
    [[nodiscard]] double contentHeight() const { return contentBounds().height(); }

    [[nodiscard]] Transform toParent() const;
    [[nodiscard]] Transform toContent() const;
    [[nodiscard]] Vec2 localToContent(Vec2 point = {}) const { return toContent().apply(point); }
    [[nodiscard]] Vec2 contentToLocal(Vec2 point) const { return toContent().inverted().apply(point); }

    /// Null takes the mask off. A new mask starts centred on the node's origin.
    void setMask(std::shared_ptr<const Mask> mask);
    [[nodiscard]] const Mask* mask() const;
    [[nodiscard]] MaskPlacement& maskPlacement();

    [[nodiscard]] Group* parent() const { return parent_; }
    void toFront();
    void toBack();

    /// Takes the node and everything in it off the stage for good, dropping their listeners and focus.
    /// Safe inside the node's own callbacks and when repeated: the memory lives until the frame ends.
    void removeSelf();
    [[nodiscard]] bool isRemoved() const { return removed_; }
    /// Expires when the node is removed or destroyed. Unlike `weak_from_this`, it works in a constructor.
    [[nodiscard]] std::weak_ptr<void> lifetime() const;

    /// A listener answers true to claim the event. `detach` the subscription to leave the listener in place
    /// until the node is removed.
    Subscription onTouch(Handlers<TouchEvent>::Listener listener);
    Subscription onTap(Handlers<TapEvent>::Listener listener);
    Subscription onWheel(Handlers<WheelEvent>::Listener listener);
    /// Called once, when the node or an ancestor is removed; a node hears it before its children.
    Subscription onFinalize(std::function<void()> listener);
    /// Claims every touch, tap and turn of the wheel that reaches the node.
    void swallowInput();

    /// The node's own list for a `TouchEvent`, `TapEvent` or `WheelEvent`.
    template <class Event>
    [[nodiscard]] Handlers<Event>& listeners() const;

    /// Calls this node's own listeners at once, with itself as the target. True when one claimed the event.
    bool dispatch(TouchEvent event);
    bool dispatch(TapEvent event);
    bool dispatch(WheelEvent event);

    /// The words that the node shows as a whole, for those who read the screen; empty for most nodes.
    [[nodiscard]] virtual std::string_view shownText() const { return {}; }
    /// This node if it is a group, else null.
    [[nodiscard]] virtual Group* asGroup() { return nullptr; }

    /// Draws the node as the child of something in state `outer`.
    void render(Batch& batch, const DrawState& outer) const;
    /// Appends the nodes under a point of the parent's coordinates, the topmost first.
    void collectHits(Vec2 pointInParent, std::vector<std::shared_ptr<Node>>& hits);

protected:
    Node();

    /// Adds the node's own picture.
    virtual void draw(Batch& batch, const DrawState& state) const = 0;
    /// `point` is in the node's own coordinates.
    [[nodiscard]] virtual bool contains(Vec2 point) const;
    virtual void hitTest(Vec2 point, std::vector<std::shared_ptr<Node>>& hits);
    /// The point of the node's own coordinates that its position places.
    [[nodiscard]] virtual Vec2 anchorPoint() const;
    /// The upright box around the node under a transform of its own coordinates.
    [[nodiscard]] virtual std::optional<Bounds> measure(const Transform& transform) const;
    /// Runs at removal, after the finalize listeners. An override must call its base.
    virtual void finalize() {}

private:
    friend class Group;
    /// What few nodes need is kept apart, so that the rest stay small.
    struct Extras;

    Extras& extras() const;
    [[nodiscard]] Bounds boundsUnder(const Transform& transform) const;
    void retire();

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_{0.5, 0.5};
    double rotation_ = 0;
    double alpha_ = 1;
    Group* parent_ = nullptr;
    mutable std::unique_ptr<Extras> extras_;
    bool visible_ = true;
    bool hitTestable_ = false;
    bool removed_ = false;
};

/// A weak pointer that expires as soon as the node is removed. Locking it does not prolong the node's life,
/// which lasts until the frame ends anyway.
template <class T>
[[nodiscard]] std::weak_ptr<T> weakNode(T& node) {
    const auto life = node.lifetime().lock();
    return life ? std::shared_ptr<T>(life, &node) : nullptr;
}

} // namespace mw
