/// Placing objects: evenly along a line, or by a named point of their box.
#pragma once

#include "base/Geometry.h"

#include <memory>
#include <span>
#include <vector>

namespace mw {
class Node;
}

namespace mw::zm {

enum class ReferencePoint {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

[[nodiscard]] constexpr Vec2 convertReferencePointConstantsToAnchor(ReferencePoint point) {
    const int column = static_cast<int>(point) % 3;
    const int row = static_cast<int>(point) / 3;
    return {column / 2.0, row / 2.0};
}

enum class Axis { X, Y };

/// A segment centred on 0. Its gaps turn negative when the objects are longer than it is.
struct Distribution {
    /// Which of a node's sizes counts along the axis: its own, or the scaled one that it has on the stage.
    enum class Measure { Size, ContentSize };

    Axis coordinate = Axis::X;
    double segmentSize = 0;
    Measure measure = Measure::Size;
    /// The gaps before the first object and after the last, as shares of the gap between two.
    double leftSpaceSizeFactor = 1;
    double rightSpaceSizeFactor = 1;
};

/// Where the centres of things of these sizes belong.
[[nodiscard]] std::vector<double> distributedCenters(std::span<const double> sizes,
                                                     const Distribution& distribution);

/// Moves nodes, which must be centred on their positions along that axis, to those places.
void distributeAlongAxis(const std::vector<Node*>& objects, const Distribution& distribution);

template <class T>
void distributeAlongAxis(const std::vector<std::shared_ptr<T>>& objects, const Distribution& distribution) {
    std::vector<Node*> nodes;
    nodes.reserve(objects.size());
    for (const auto& object : objects)
        nodes.push_back(object.get());
    distributeAlongAxis(nodes, distribution);
}

} // namespace mw::zm
