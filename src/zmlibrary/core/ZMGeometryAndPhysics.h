/// Transforms and measures the lists of parts that physics bodies are made from.
#pragma once

#include "base/Geometry.h"

#include <vector>

namespace mw::zm::ZMGeometryAndPhysics {

/// The vertices of a polygon.
using Shape = std::vector<Vec2>;

/// A polygon, or a circle when it has no shape.
struct Part {
    Shape shape{};
    double radius = 0;
    double density = 1;
    double friction = 0;
    double bounce = 0;
};

using Body = std::vector<Part>;

void translateShape(Shape& shape, Vec2 offset);
/// A circle has no position of its own and stays as it is.
void translatePart(Part& part, Vec2 offset);
[[nodiscard]] Body translateBody(Vec2 offset, Body body);

/// A mirrored polygon keeps its winding.
void scaleShapeDimensions(Shape& shape, Vec2 scale);
void scalePartDimensions(Part& part, Vec2 scale, double radiusScale);
[[nodiscard]] Body scaleBodyDimensions(Vec2 scale, double radiusScale, Body body);

[[nodiscard]] double getShapeArea(const Shape& shape);
[[nodiscard]] double getPartArea(const Part& part);
[[nodiscard]] double getBodyArea(const Body& body);

void scalePartDensity(Part& part, double densityScale);
[[nodiscard]] Body scaleBodyDensity(double densityScale, Body body);

[[nodiscard]] double getPartMass(const Part& part);
[[nodiscard]] double getBodyMass(const Body& body);
/// Scales the densities; a body without mass stays as it is.
[[nodiscard]] Body setBodyMass(double mass, Body body);

} // namespace mw::zm::ZMGeometryAndPhysics
