/*
 * Spreads objects evenly over a segment centred on 0. distributeAlongAxis() measures the nodes,
 * has distributedCenters() work out the places, and sets only the chosen coordinate of each node.
 */
#include "zmlibrary/core/util/Layout.h"

#include "engine/scene/Node.h"

#include <numeric>

namespace mw::zm {

std::vector<double> distributedCenters(std::span<const double> sizes, const Distribution& distribution) {
    const double total = std::accumulate(sizes.begin(), sizes.end(), 0.0);
    // Between n objects lie n - 1 gaps, and the factors add those at the ends. Sizes 20 and 40 on
    // a segment of 120 with both factors 1 give 3 gaps of 20, so the edge starts at -40 and the
    // centres are -30 and 20.
    const double gapCount = static_cast<double>(sizes.size()) - 1 + distribution.leftSpaceSizeFactor +
                            distribution.rightSpaceSizeFactor;
    // A lone object without end gaps has nothing to spread, and stays in the middle.
    if (gapCount == 0)
        return std::vector<double>(sizes.size(), 0);

    const double gap = (distribution.segmentSize - total) / gapCount;
    double edge = -distribution.segmentSize / 2 + gap * distribution.leftSpaceSizeFactor;
    std::vector<double> centers;
    for (const double size : sizes) {
        centers.push_back(edge + size / 2);
        edge += size + gap;
    }
    return centers;
}

void distributeAlongAxis(const std::vector<Node*>& objects, const Distribution& distribution) {
    const bool across = distribution.coordinate == Axis::X;
    std::vector<double> sizes;
    for (const Node* object : objects) {
        const Size size = distribution.measure == Distribution::Measure::Size
                              ? object->size()
                              : object->contentBounds().size();
        sizes.push_back(across ? size.width : size.height);
    }
    auto object = objects.begin();
    // There is one centre for each size, in the same order, so `object` stays in step with it.
    for (const double center : distributedCenters(sizes, distribution))
        std::invoke(across ? &Node::setX : &Node::setY, *object++, center);
}

} // namespace mw::zm
