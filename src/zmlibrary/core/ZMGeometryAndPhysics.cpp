/*
 * Moves, scales and weighs bodies part by part. Functions on a shape or part change it in place;
 * those that return a body take it by value and hand back the changed copy. An empty shape marks a
 * circle, which is why parts are tested for it before scaling or measuring. Mass is not stored but
 * is area times density, so scaling the dimensions changes it too.
 */
#include "zmlibrary/core/ZMGeometryAndPhysics.h"

#include <numeric>

namespace mw::zm::ZMGeometryAndPhysics {

void translateShape(Shape& shape, Vec2 offset) {
    for (Vec2& vertex : shape)
        vertex += offset;
}

void translatePart(Part& part, Vec2 offset) {
    translateShape(part.shape, offset);
}

Body translateBody(Vec2 offset, Body body) {
    for (Part& part : body)
        translatePart(part, offset);
    return body;
}

void scaleShapeDimensions(Shape& shape, Vec2 scale) {
    for (Vec2& vertex : shape)
        vertex = {vertex.x * scale.x, vertex.y * scale.y};
    // Mirroring one axis turns the winding round, and reversing the order restores it. With both
    // factors negative the shape is only rotated by half a turn, so nothing is reversed.
    if (scale.x * scale.y < 0)
        std::reverse(shape.begin(), shape.end());
}

void scalePartDimensions(Part& part, Vec2 scale, double radiusScale) {
    if (part.shape.empty())
        part.radius *= std::abs(radiusScale);
    else
        scaleShapeDimensions(part.shape, scale);
}

Body scaleBodyDimensions(Vec2 scale, double radiusScale, Body body) {
    for (Part& part : body)
        scalePartDimensions(part, scale, radiusScale);
    return body;
}

// The shoelace formula; the modulo joins the last vertex to the first, and the absolute value
// makes the winding irrelevant. Corners (0,0), (2,0), (2,3), (0,3) sum to -12, an area of 6. The
// edges must not cross, or areas cancel out.
double getShapeArea(const Shape& shape) {
    double twiceSigned = 0;
    for (std::size_t index = 0; index < shape.size(); ++index) {
        const Vec2 from = shape[index];
        const Vec2 to = shape[(index + 1) % shape.size()];
        twiceSigned += (from.x + to.x) * (from.y - to.y);
    }
    return std::abs(twiceSigned) / 2;
}

double getPartArea(const Part& part) {
    return part.shape.empty() ? std::numbers::pi * part.radius * part.radius : getShapeArea(part.shape);
}

double getBodyArea(const Body& body) {
    return std::transform_reduce(body.begin(), body.end(), 0.0, std::plus(), getPartArea);
}

void scalePartDensity(Part& part, double densityScale) {
    part.density *= densityScale;
}

Body scaleBodyDensity(double densityScale, Body body) {
    for (Part& part : body)
        scalePartDensity(part, densityScale);
    return body;
}

double getPartMass(const Part& part) {
    return getPartArea(part) * part.density;
}

double getBodyMass(const Body& body) {
    return std::transform_reduce(body.begin(), body.end(), 0.0, std::plus(), getPartMass);
}

Body setBodyMass(double mass, Body body) {
    const double current = getBodyMass(body);
    // One factor for all parts keeps their proportions: masses 1 and 3 brought to 8 become 2 and
    // 6.
    return scaleBodyDensity(current == 0 ? 1 : mass / current, std::move(body));
}

} // namespace mw::zm::ZMGeometryAndPhysics
