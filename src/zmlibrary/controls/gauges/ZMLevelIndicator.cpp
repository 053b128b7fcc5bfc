/*
 * Places a pair of images for each level at even steps and shows a number by switching each pair
 * between empty and full.
 */
#include "zmlibrary/controls/gauges/ZMLevelIndicator.h"

#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {

ZMLevelIndicator::Marker::Marker(const ZMStyle& style, const Level& level)
    : emptyImage_(insert(style.newImage(level.emptyImage))),
      fullImage_(insert(style.newImage(level.fullImage))) {}

void ZMLevelIndicator::Marker::setFull(bool isFull) {
    emptyImage_->setVisible(!isFull);
    fullImage_->setVisible(isFull);
}

ZMLevelIndicator::ZMLevelIndicator(const ZMStyle& style, const Params& params) {
    const auto& [x, y, width, height] = params.offset;
    // Four markers have three gaps, so a width of 90 gives steps of 30. The minimum of 1 avoids
    // dividing by 0 for a single marker.
    const double gaps = std::max(1.0, static_cast<double>(params.levels.size()) - 1);
    const Vec2 step{width ? *width / gaps : x, height ? *height / gaps : y};
    for (const Level& level : params.levels) {
        const Vec2 position = step * static_cast<double>(markers_.size());
        markers_.emplace_back(add<Marker>(style, level))->setPosition(position);
    }
    setLevel(params.initialLevel);
}

// Level 2 fills indices 0 and 1; 0 or less empties the row.
void ZMLevelIndicator::setLevel(int level) {
    for (int index = 0; index < std::ssize(markers_); ++index)
        markers_[index]->setFull(index < level);
}

} // namespace mw::zm
