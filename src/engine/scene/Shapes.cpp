/*
 * Turns outlines into triangles with soft edges. A shape's outline goes to drawFill, which lays a
 * fading band along the edge and fills the inside by triangulate, and to drawStroke, which lays a
 * wider band over the same path; a line uses only the stroke. Both bands are built by Ribbon.
 * Outlines must run clockwise with y pointing down, since the normals and the triangle tests take
 * their sides from that direction.
 */
#include "engine/scene/Shapes.h"

#include <numeric>

namespace mw {
namespace {

/// One line along a ribbon: how far it lies outside the path, and how opaque it is.
struct Rail {
    double offset = 0;
    double alpha = 1;
};

double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Starts from the first point and not from a default box, which would pull the origin into the
// result.
Bounds boxOf(const std::vector<Vec2>& points) {
    Bounds box = points.empty() ? Bounds{} : Bounds::at(points.front(), {});
    for (const Vec2 point : points)
        box = box.united(Bounds::at(point, {}));
    return box;
}

/// One device pixel, in the coordinates of the node being drawn.
double pixelSize(const Batch& batch, const DrawState& state) {
    // The determinant scales areas, so its root is the mean scale of lengths: scales of 2 and 8
    // give 4, and at one pixel per unit a pixel is then 0.25 wide. A determinant of zero would
    // make this infinite.
    return 1 / (batch.pixelsPerUnit() * std::sqrt(std::abs(state.transform.determinant())));
}

// On a clockwise path an edge going right, (1, 0), gives (0, -1), which points up and out. Two
// equal points give a zero vector instead of a division by zero.
Vec2 outwardNormal(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const double length = along.length();
    return length > 0 ? Vec2{along.y, -along.x} / length : Vec2{};
}

/// The way in which a corner moves when both its edges move outwards by one unit; sharp spikes are cut short.
Vec2 miter(const std::vector<Vec2>& path, std::size_t index, bool closed) {
    const std::size_t count = path.size();
    // An open path has no edge before its first point or after its last, so the missing normal is
    // zero and the end moves straight along the other one.
    const Vec2 before =
        closed || index > 0 ? outwardNormal(path[(index + count - 1) % count], path[index]) : Vec2{};
    const Vec2 after =
        closed || index + 1 < count ? outwardNormal(path[index], path[(index + 1) % count]) : Vec2{};
    // At a square corner the normals (0, -1) and (1, 0) add up to (1, -1) over 1, which moves both
    // edges by one unit. On a straight run the sum is twice the normal and the divisor 2. The
    // floor of 0.5 limits the length where the path nearly turns back.
    return (before + after) / std::max(0.5, 1 + before.x * after.x + before.y * after.y);
}

/// Strips of triangles between neighbouring rails. A point of the path has one vertex for each rail, in
/// order.
struct Ribbon {
    std::vector<Batch::Point> points;
    std::vector<std::uint32_t> indices;

    template <class Paint>
    Ribbon(const std::vector<Vec2>& path, bool closed, std::initializer_list<Rail> rails, Paint paint) {
        for (std::size_t index = 0; index < path.size(); ++index) {
            const Vec2 outwards = miter(path, index, closed);
            // The paint is asked at the shifted point, so gradients and images run on into the
            // faded edge.
            for (const Rail& rail : rails)
                points.emplace_back(paint(path[index] + outwards * rail.offset)).color.a *= rail.alpha;
        }
        const auto stride = static_cast<std::uint32_t>(rails.size());
        const auto total = static_cast<std::uint32_t>(points.size());
        // Vertex `here` belongs to point here / stride and rail here % stride. A closed path wraps
        // from its last point to its first: with 4 points and 2 rails, vertex 6 is joined to
        // vertex 0. An open path stops one point early.
        for (std::uint32_t here = 0; here + (closed ? 0 : stride) < total; ++here) {
            const std::uint32_t next = (here + stride) % total;
            // The last rail has no neighbour further out, so no strip starts from it.
            if (here % stride + 1 < stride)
                indices.insert(indices.end(), {here, here + 1, next + 1, here, next + 1, next});
        }
    }
};

void drawStroke(Batch& batch, const DrawState& state, const std::vector<Vec2>& path, bool closed,
                double width, const Color& color, Blend blend) {
    const double pixel = pixelSize(batch, state);
    // The opaque part is one pixel narrower than the stroke and a pixel of fade follows on each
    // side, so the nominal edge lies halfway through the fade. With a width of 2 and a pixel of
    // 0.5, the fade runs from 0.75 to 1.25.
    const double solid = std::max(0.0, width - pixel) / 2;
    // A stroke thinner than a pixel grows fainter instead of narrower: a width of 0.1 at a pixel
    // of 0.5 gives an alpha of 0.2.
    const double alpha = std::min(1.0, width / pixel);
    const Ribbon ribbon(path, closed,
                        {{-solid - pixel, 0}, {-solid, alpha}, {solid, alpha}, {solid + pixel, 0}},
                        [&](Vec2 point) {
                            return Batch::Point{point, {}, color};
                        });
    batch.triangles({.blend = blend}, state, ribbon.points, ribbon.indices);
}

void appendArc(std::vector<Vec2>& corners, Vec2 center, double radius, double fromDegrees, double toDegrees) {
    // Larger arcs get more segments, but less than in proportion: a radius of 4 gives 24 a turn,
    // so 6 for a quarter, and a radius of 100 gives 120.
    const double segmentsPerTurn = std::clamp(12 * std::sqrt(std::abs(radius)), 16.0, 128.0);
    const int segments = static_cast<int>(std::ceil(segmentsPerTurn * (toDegrees - fromDegrees) / 360));
    for (int step = 0; step <= segments; ++step) {
        const double angle = toRadians(std::lerp(fromDegrees, toDegrees, 1.0 * step / segments));
        const Vec2 corner = center + Vec2{std::cos(angle), std::sin(angle)} * radius;
        const auto differsFrom = [corner](Vec2 other) { return (corner - other).length() > 1e-6; };
        // Drops a corner that repeats the previous or the first one, as where a full circle closes
        // or two arcs meet. An edge without length would have no normal.
        if (corners.empty() || (differsFrom(corners.back()) && differsFrom(corners.front())))
            corners.push_back(corner);
    }
}

/// Whether the point lies in the clockwise triangle or on its edge.
bool inTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, point - a) >= 0 && cross(c - b, point - b) >= 0 && cross(a - c, point - c) >= 0;
}

/// Cuts off one convex corner after another.
std::vector<std::uint32_t> clipEars(const std::vector<Vec2>& corners) {
    std::vector<std::uint32_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::uint32_t> triangles;
    for (std::size_t at = 0; left.size() >= 3 && at < left.size(); ++at) {
        const std::uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at],
                            c = left[(at + 1) % left.size()];
        const auto intrudes = [&](std::uint32_t other) {
            return other != a && other != b && other != c &&
                   inTriangle(corners[other], corners[a], corners[b], corners[c]);
        };
        // A corner that bends inwards, or whose triangle holds another remaining corner, cannot be
        // cut off yet.
        if (cross(corners[b] - corners[a], corners[c] - corners[b]) < 0 ||
            std::any_of(left.begin(), left.end(), intrudes))
            continue;
        triangles.insert(triangles.end(), {a, b, c});
        std::erase(left, b);
        // Wraps to 0 on the next increment, as cutting a corner may free one passed over before.
        // The loop ends once a whole pass cuts nothing.
        at = static_cast<std::size_t>(-1);
    }
    return triangles;
}

double shareAlong(Gradient::Direction direction, Vec2 unit) {
    switch (direction) {
    case Gradient::Direction::Down:
        return unit.y;
    case Gradient::Direction::Up:
        return 1 - unit.y;
    case Gradient::Direction::Right:
        return unit.x;
    case Gradient::Direction::Left:
        break;
    }
    return 1 - unit.x;
}

} // namespace

void Shape::setFillColor(const Color& color) {
    Painted::setFillColor(color);
    // A gradient would hide the new colour, since paintAt does not read the fill colour for it. An
    // image stays and is tinted.
    if (std::holds_alternative<Gradient>(fill_))
        fill_ = std::monostate{};
}

void Shape::setFill(const Gradient& gradient) {
    // White clears an earlier tint or transparency, which could otherwise make draw skip the fill.
    // The base is called because this class's own override would also touch the fill.
    Painted::setFillColor(kWhite);
    fill_ = gradient;
}

void Shape::setFill(ImageFill image) {
    Painted::setFillColor(kWhite);
    fill_ = std::move(image);
}

std::vector<std::uint32_t> Shape::triangulate(std::size_t corners) const {
    std::vector<std::uint32_t> fan;
    // Four corners give 0 1 2 and 0 2 3; fewer than three give nothing.
    for (std::uint32_t corner = 2; corner < corners; ++corner)
        fan.insert(fan.end(), {0, corner - 1, corner});
    return fan;
}

void Shape::draw(Batch& batch, const DrawState& state) const {
    const Bounds own = *box();
    // Half the stroke lies outside on each side, so the box grows by one full stroke width.
    if (!batch.canShow(state.transform,
                       Bounds::around({}, {own.width() + strokeWidth_, own.height() + strokeWidth_})))
        return;
    const std::vector<Vec2> corners = outline();
    if (fillColor().a > 0)
        drawFill(batch, state, corners);
    if (strokeWidth_ > 0)
        drawStroke(batch, state, corners, true, strokeWidth_, strokeColor_, blend());
}

void Shape::drawFill(Batch& batch, const DrawState& state, const std::vector<Vec2>& corners) const {
    const Bounds own = *box();
    const auto paint = [&](Vec2 point) { return paintAt(point, own); };

    // Upright rectangles keep hard edges, so that they can lie side by side without a seam.
    const bool upright = isRectangular() && state.transform.b == 0 && state.transform.c == 0;
    const double feather = upright ? 0 : pixelSize(batch, state) / 2;
    Ribbon ribbon = upright ? Ribbon(corners, true, {Rail{}}, paint)
                            : Ribbon(corners, true, {{-feather, 1}, {feather, 0}}, paint);
    // With two rails, corner i owns the opaque inner vertex 2i and the clear outer one 2i + 1, and
    // the inside joins the inner ones. With one rail the numbers match, and the ribbon adds no
    // strips.
    for (const std::uint32_t corner : triangulate(corners.size()))
        ribbon.indices.push_back(upright ? corner : 2 * corner);

    const ImageFill* const image = std::get_if<ImageFill>(&fill_);
    batch.triangles(image ? Material{image->texture, blend(), image->wrapX, image->wrapY} : material_, state,
                    ribbon.points, ribbon.indices);
}

Batch::Point Shape::paintAt(Vec2 point, const Bounds& box) const {
    const Vec2 half{0.5, 0.5};
    const Vec2 fromCenter{point.x / box.width(), point.y / box.height()};
    if (const auto* const gradient = std::get_if<Gradient>(&fill_))
        return {point,
                {},
                gradient->from.mixed(gradient->to, shareAlong(gradient->direction, fromCenter + half))};
    if (const auto* const image = std::get_if<ImageFill>(&fill_)) {
        const Transform placed = Transform::compose(
            {}, {image->scale.x * box.width(), image->scale.y * box.height()}, image->rotation);
        // Undoing the placement turns the point into image widths and heights from the centre. In
        // a box 200 wide, at scale 0.5, x = 50 becomes 0.5 and then 1, the image's right edge.
        return {point, placed.inverted().apply(point) + half + image->offset, fillColor()};
    }
    return {point, {}, fillColor()};
}

std::vector<Vec2> Rect::outline() const {
    // The radius is held to half the shorter side: a 100 by 40 box asked for 30 gets 20.
    const double radius = std::max(0.0, std::min({cornerRadius_, size_.width / 2, size_.height / 2}));
    const double x = size_.width / 2 - radius;
    const double y = size_.height / 2 - radius;
    std::vector<Vec2> centers{{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    if (radius == 0)
        return centers;

    std::vector<Vec2> corners;
    // The first centre is the top left one, whose arc runs from pointing left, at 180 degrees, to
    // pointing up.
    double angle = 180;
    for (const Vec2 center : centers) {
        appendArc(corners, center, radius, angle, angle + 90);
        angle += 90;
    }
    return corners;
}

std::vector<Vec2> Circle::outline() const {
    std::vector<Vec2> corners;
    appendArc(corners, {}, radius_, 0, 360);
    return corners;
}

Polygon::Polygon(std::vector<Vec2> corners) : corners_(std::move(corners)) {
    const Bounds given = boxOf(corners_);
    box_ = Bounds::around({}, given.size());
    for (Vec2& corner : corners_)
        corner -= given.center();

    // The sum is twice the signed area, positive for clockwise corners. The corners must be in
    // their final order before clipEars, whose indices refer to them.
    double turning = 0;
    for (std::size_t at = 0; at < corners_.size(); ++at)
        turning += cross(corners_[at], corners_[(at + 1) % corners_.size()]);
    if (turning < 0)
        std::reverse(corners_.begin(), corners_.end());
    triangles_ = clipEars(corners_);
}

bool Polygon::contains(Vec2 point) const {
    for (std::size_t at = 0; at < triangles_.size(); at += 3)
        if (inTriangle(point, corners_[triangles_[at]], corners_[triangles_[at + 1]],
                       corners_[triangles_[at + 2]]))
            return true;
    return false;
}

std::optional<Bounds> Line::box() const {
    return points_.empty() ? std::nullopt : std::optional(boxOf(points_));
}

void Line::draw(Batch& batch, const DrawState& state) const {
    // A flattened transform has no finite pixel size for the stroke to work with.
    if (strokeWidth_ > 0 && state.transform.determinant() != 0)
        drawStroke(batch, state, points_, false, strokeWidth_, fillColor(), blend());
}

} // namespace mw
