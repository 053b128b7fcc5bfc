/*
 * Lays out one dot for each page and moves a single marker image onto the dot of the current page.
 */
#include "zmlibrary/controls/gauges/PageMarker.h"

#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {

PageMarker::PageMarker(const StyleServices& services, const PageMarkerParams& params) {
    const PageMarkerStyle style = services.style.getStyle(params.style, params.styleSheet, "newPageMarker");
    for (int page = 0; page < params.pageNumber; ++page) {
        markers_.push_back(dots_->insert(services.style.newImage(style.defaultImage)));
        // The first dot stands at the origin; with an xOffset of 10 the fourth stands at 30.
        markers_.back()->setPosition(Vec2{params.xOffset, params.yOffset} * page);
    }
    currentMarker_ = insert(services.style.newImage(style.overImage));
    setAnchorChildren(true);
    setPosition(params.x.value_or(services.screen.centerX), params.y.value_or(services.screen.screenBottom));
}

// The group of dots stays at the origin, so a dot's position also fits the marker.
void PageMarker::setIndex(int index) {
    if (index >= 0 && index < std::ssize(markers_))
        currentMarker_->setPosition(markers_[index]->position());
}

} // namespace mw::zm
