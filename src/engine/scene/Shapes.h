/// Filled and stroked outlines. Curved and slanted edges are drawn smooth.
#pragma once

#include "engine/scene/Painted.h"

#include <variant>

namespace mw {

struct Gradient {
    /// The way from `from` to `to`.
    enum class Direction { Down, Up, Right, Left };

    Color from;
    Color to;
    Direction direction = Direction::Down;
};

/// An image stretched over the shape's box, then scaled, turned and moved.
struct ImageFill {
    TexturePtr texture;
    /// Below 1 the image covers less than the box, and the wrap modes decide about the rest.
    Vec2 scale{1, 1};
    /// Moves the point of the image that is seen at the centre, in image widths and heights.
    Vec2 offset;
    double rotation = 0;
    Wrap wrapX = Wrap::ClampToEdge;
    Wrap wrapY = Wrap::ClampToEdge;
};

class Shape : public Painted {
public:
    /// Also takes a gradient off.
    void setFillColor(const Color& color) override;
    void setFill(const Gradient& gradient);
    void setFill(ImageFill image);
    /// Null unless the shape is filled with an image; its fields may be changed in place.
    [[nodiscard]] ImageFill* imageFill() { return std::get_if<ImageFill>(&fill_); }

    /// The stroke straddles the outline and does not count towards the shape's size.
    [[nodiscard]] double strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(double width) { strokeWidth_ = width; }
    [[nodiscard]] const Color& strokeColor() const { return strokeColor_; }
    void setStrokeColor(const Color& color) { strokeColor_ = color; }

protected:
    /// The corners, clockwise.
    [[nodiscard]] virtual std::vector<Vec2> outline() const = 0;
    /// Whether the outline is the box itself.
    [[nodiscard]] virtual bool isRectangular() const { return false; }
    /// Triples of indices into the outline that cover it; as given, only right for a convex one.
    [[nodiscard]] virtual std::vector<std::uint32_t> triangulate(std::size_t corners) const;

    void draw(Batch& batch, const DrawState& state) const override;

private:
    void drawFill(Batch& batch, const DrawState& state, const std::vector<Vec2>& corners) const;
    [[nodiscard]] Batch::Point paintAt(Vec2 point, const Bounds& box) const;

    std::variant<std::monostate, Gradient, ImageFill> fill_;
    Color strokeColor_;
    double strokeWidth_ = 0;
};

class Rect : public Shape {
public:
    explicit Rect(Size size, double cornerRadius = 0) : size_(size), cornerRadius_(cornerRadius) {}
    /// Placed so that it covers `area` of its parent.
    explicit Rect(const Bounds& area, double cornerRadius = 0) : Rect(area.size(), cornerRadius) {
        setPosition(area.center());
    }

    [[nodiscard]] std::optional<Bounds> box() const override { return Bounds::around({}, size_); }
    void setWidth(double width) override { size_.width = width; }
    void setHeight(double height) override { size_.height = height; }

protected:
    [[nodiscard]] std::vector<Vec2> outline() const override;
    [[nodiscard]] bool isRectangular() const override { return cornerRadius_ <= 0; }

private:
    Size size_;
    double cornerRadius_;
};

class Circle : public Shape {
public:
    explicit Circle(double radius) : radius_(radius) {}

    [[nodiscard]] double radius() const { return radius_; }
    void setRadius(double radius) { radius_ = radius; }
    [[nodiscard]] std::optional<Bounds> box() const override {
        return Bounds::around({}, {2 * radius_, 2 * radius_});
    }

protected:
    [[nodiscard]] std::vector<Vec2> outline() const override;
    [[nodiscard]] bool contains(Vec2 point) const override { return point.length() <= radius_; }

private:
    double radius_;
};

/// Any outline that does not cross itself. Its corners are shifted so that their box is centred on the
/// origin.
class Polygon : public Shape {
public:
    explicit Polygon(std::vector<Vec2> corners);

    [[nodiscard]] std::optional<Bounds> box() const override { return box_; }

protected:
    [[nodiscard]] std::vector<Vec2> outline() const override { return corners_; }
    [[nodiscard]] std::vector<std::uint32_t> triangulate(std::size_t) const override { return triangles_; }
    [[nodiscard]] bool contains(Vec2 point) const override;

private:
    std::vector<Vec2> corners_;
    std::vector<std::uint32_t> triangles_;
    Bounds box_;
};

/// An open run of segments in its fill colour. Its points are in its own coordinates and it ignores its
/// anchor.
class Line : public Painted {
public:
    explicit Line(std::vector<Vec2> points = {}, double strokeWidth = 1)
        : points_(std::move(points)), strokeWidth_(strokeWidth) {}

    void append(Vec2 point) { points_.push_back(point); }
    void setStrokeWidth(double width) { strokeWidth_ = width; }
    [[nodiscard]] std::optional<Bounds> box() const override;

protected:
    void draw(Batch& batch, const DrawState& state) const override;
    [[nodiscard]] Vec2 anchorPoint() const override { return {}; }

private:
    std::vector<Vec2> points_;
    double strokeWidth_;
};

} // namespace mw
