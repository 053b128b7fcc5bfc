#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace mw {

/// Holds nodes, bottom to top. Its box is that of its children, hidden ones included.
class Group : public Node {
public:
    Group() = default;
    ~Group() override;

    /// Makes a node and puts it on top.
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        return insert(std::make_shared<T>(std::forward<Args>(args)...));
    }

    /// Puts a node on top, taking it from its old parent and keeping its local coordinates.
    template <class T>
    std::shared_ptr<T> insert(std::shared_ptr<T> child) {
        insertAt(numChildren(), child);
        return child;
    }
    void insert(Node& child) { insertAt(numChildren(), child.shared_from_this()); }
    /// Index 0 is the bottom; an index beyond the top means the top.
    void insertAt(std::size_t index, std::shared_ptr<Node> child);

    /// Removes every child for good.
    void removeAll();

    [[nodiscard]] const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    [[nodiscard]] std::size_t numChildren() const { return children_.size(); }
    [[nodiscard]] std::optional<std::size_t> indexOf(const Node& child) const;

    /// A plain group ignores its anchor; one that anchors its children places their box by it.
    void setAnchorChildren(bool anchorChildren) { anchorChildren_ = anchorChildren; }
    [[nodiscard]] bool anchorsChildren() const { return anchorChildren_; }

    [[nodiscard]] std::optional<Bounds> box() const override { return measure({}); }
    [[nodiscard]] Group* asGroup() final { return this; }

protected:
    void draw(Batch& batch, const DrawState& state) const override;
    void hitTest(Vec2 point, std::vector<std::shared_ptr<Node>>& hits) override;
    [[nodiscard]] Vec2 anchorPoint() const override;
    [[nodiscard]] std::optional<Bounds> measure(const Transform& transform) const override;
    void finalize() override;
    /// Passes a removed node up to the root, which keeps it until the frame ends.
    virtual void keepUntilFrameEnds(std::shared_ptr<Node> node);

private:
    friend class Node;
    void release(Node& child);

    std::vector<std::shared_ptr<Node>> children_;
    bool anchorChildren_ = false;
};

/// A group that shows, and lets be touched, only what lies in a rectangle centred on its origin.
class Container : public Group {
public:
    explicit Container(Size size) : size_(size) { setAnchorChildren(true); }

    void setWidth(double width) override { size_.width = width; }
    void setHeight(double height) override { size_.height = height; }

    /// The rectangle, or the part of it that `showOnly` left.
    [[nodiscard]] Bounds window() const;
    /// Narrows what shows to a part of the rectangle, in the coordinates of the children, or with none widens
    /// it again. The container keeps its size and place.
    void showOnly(std::optional<Bounds> part) { part_ = part; }

protected:
    void draw(Batch& batch, const DrawState& state) const override;
    void hitTest(Vec2 point, std::vector<std::shared_ptr<Node>>& hits) override;
    [[nodiscard]] std::optional<Bounds> measure(const Transform& transform) const override {
        return transform.apply(Bounds::around({}, size_));
    }

private:
    Size size_;
    std::optional<Bounds> part_;
};

} // namespace mw
