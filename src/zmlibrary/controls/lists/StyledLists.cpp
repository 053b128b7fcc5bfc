/*
 * Merges a style, the caller's parameters and the screen's measures into options, then builds a
 * scroll list or a scroll view from them. A list's style overwrites the caller's offsets and mask
 * file, while a view's options start from the style and take place, size and reach from the
 * caller.
 */
#include "zmlibrary/controls/lists/StyledLists.h"

namespace mw::zm {

std::shared_ptr<ZMScrollList> newTableView(const StyleServices& services, TableViewParams params) {
    const TableViewStyle style = services.style.getStyle(params.style, params.styleSheet, "newTableView");
    if (!style.orientation)
        return nullptr;

    ZMScrollList::Params& options = params.list;
    options.centerX = params.x.value_or(services.screen.centerX);
    options.centerY = params.y.value_or(services.screen.centerY);
    options.scrollMaskFile = style.mask;
    options.xOffset = style.xOffset;
    options.yOffset = style.yOffset;
    options.headerPreviousOffSet = style.headerPreviousOffSet;
    options.headerNextOffSet = style.headerNextOffSet;
    options.disableFocus = options.disableFocus || style.disableFocus;
    using Borders = ZMScrollList::Borders;
    // A border the caller gave stays, even one of 0, since the test is for presence; the style
    // fills in the others.
    for (const auto side : {&Borders::left, &Borders::right, &Borders::top, &Borders::bottom})
        if (!(options.border.*side))
            options.border.*side = style.border.*side;

    const auto newList = style.orientation == Axis::X ? ZMScrollList::newHorizontalScrollList
                                                      : ZMScrollList::newVerticalScrollList;
    auto list = newList(services, std::move(options));
    // The list's constructor puts a mask on the focus point, so this has to come after it. A style
    // with just maskX moves that coordinate and leaves the other.
    Vec2& mask = list->maskPlacement().position;
    mask = {style.maskX.value_or(mask.x), style.maskY.value_or(mask.y)};
    return list;
}

std::shared_ptr<ScrollView> newScrollView(const StyleServices& services, const ScrollViewParams& params) {
    ScrollView::Options options =
        services.style.getStyle(params.style, params.styleSheet, "newScrollView").options;
    const ZMScreenDimensions& screen = services.screen;
    options.placement.left = params.left.value_or(screen.screenLeft);
    options.placement.top = params.top.value_or(screen.screenTop);
    options.size = {params.width.value_or(screen.screenWidth), params.height.value_or(screen.screenHeight)};
    options.scrollWidth = params.scrollWidth;
    options.scrollHeight = params.scrollHeight;
    return std::make_shared<ScrollView>(services.engine, std::move(options));
}

} // namespace mw::zm
