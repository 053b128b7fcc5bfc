/*
 * Keeps children in one list whose order serves both drawing, first to last, and hit testing, last
 * to first. The list shares ownership of the nodes, while each node points back at its group
 * without owning it, so every change to the list must change that pointer too. Insertion takes a
 * node from its old group first, and removal runs through the node's own code, which calls back
 * here to release it.
 */
#include "engine/scene/Group.h"

#include "base/Error.h"
#include "engine/render/Batch.h"

namespace mw {

Group::~Group() {
    // A child held elsewhere outlives the group and must not keep a pointer to it.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Group::insertAt(std::size_t index, std::shared_ptr<Node> child) {
    if (!child)
        throw Error("ERROR : Group : insert - no child");
    if (child->isRemoved())
        return;
    // The walk starts at this group, so putting it into itself is caught as well as putting it
    // into a descendant.
    for (const Group* ancestor = this; ancestor; ancestor = ancestor->parent_)
        if (ancestor == child.get())
            throw Error("ERROR : Group : insert - a group can't hold itself");

    // Released before the index is clamped: moving the bottom one of three children to index 3
    // leaves two, and 3 becomes 2.
    if (child->parent_)
        child->parent_->release(*child);
    child->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(child));
}

// The child must be in this group, as the index is used unchecked. The caller needs its own hold
// on it.
void Group::release(Node& child) {
    child.parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(*indexOf(child)));
}

void Group::removeAll() {
    // Removal alters the list and runs listeners, so the loop walks a copy and skips a child that
    // has since left.
    const std::vector<std::shared_ptr<Node>> leaving = children_;
    for (auto child = leaving.rbegin(); child != leaving.rend(); ++child)
        if ((*child)->parent_ == this)
            (*child)->removeSelf();
}

std::optional<std::size_t> Group::indexOf(const Node& child) const {
    // From the top, where the nodes that come and go mostly lie.
    for (std::size_t index = children_.size(); index-- > 0;)
        if (children_[index].get() == &child)
            return index;
    return std::nullopt;
}

void Group::draw(Batch& batch, const DrawState& state) const {
    for (const auto& child : children_)
        child->render(batch, state);
}

void Group::hitTest(Vec2 point, std::vector<std::shared_ptr<Node>>& hits) {
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        (*child)->collectHits(point, hits);
}

Vec2 Group::anchorPoint() const {
    return anchorChildren_ ? Node::anchorPoint() : Vec2{};
}

// Boxes are united after the whole transform, which keeps a rotated group's box tighter than
// turning their union would. Without a measurable child there is none.
std::optional<Bounds> Group::measure(const Transform& transform) const {
    std::optional<Bounds> all;
    for (const auto& child : children_)
        if (const std::optional<Bounds> one = child->measure(transform * child->toParent()))
            all = all ? all->united(*one) : *one;
    return all;
}

void Group::finalize() {
    for (const auto& child : std::vector(children_))
        if (child->parent_ == this)
            child->retire();
}

void Group::keepUntilFrameEnds(std::shared_ptr<Node> node) {
    if (parent_)
        parent_->keepUntilFrameEnds(std::move(node));
}

Bounds Container::window() const {
    const Bounds whole = Bounds::around({}, size_);
    return part_ ? whole.intersected(*part_) : whole;
}

void Container::draw(Batch& batch, const DrawState& state) const {
    const Bounds shown = window();
    if (!batch.canShow(state.transform, shown))
        return;
    batch.pushClip(state.transform, shown);
    Group::draw(batch, state);
    batch.popClip();
}

void Container::hitTest(Vec2 point, std::vector<std::shared_ptr<Node>>& hits) {
    if (window().contains(point))
        Group::hitTest(point, hits);
}

} // namespace mw
