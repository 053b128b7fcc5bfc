/// The style factory's lists and scrolling views. What it makes has no parent yet.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "zmlibrary/controls/lists/ZMScrollList.h"
#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {

struct TableViewStyle {
    static constexpr std::string_view kCategory = "tableView";

    /// Without one there is no list.
    std::optional<Axis> orientation;
    /// The file of the list's mask, which lies on the focus point unless it is placed.
    std::string mask;
    std::optional<double> maskX, maskY;
    double xOffset = 0;
    double yOffset = 0;
    bool disableFocus = false;
    ZMScrollList::Borders border;
    double headerPreviousOffSet = 0;
    double headerNextOffSet = 0;
};

struct TableViewParams {
    StyleRef<TableViewStyle> style;
    /// The focus point; the centre of the screen when absent.
    std::optional<double> x, y;
    /// Whatever the style has wins over these, except over a border or a disabled focus.
    ZMScrollList::Params list;
    StyleSheetRef styleSheet;
};

struct ScrollViewStyle {
    static constexpr std::string_view kCategory = "scrollView";

    /// The place, the size and the reach are the caller's alone.
    ScrollView::Options options;
};

struct ScrollViewParams {
    StyleRef<ScrollViewStyle> style;
    /// The screen's where absent.
    std::optional<double> top, left, width, height;
    std::optional<double> scrollWidth, scrollHeight;
    StyleSheetRef styleSheet;
};

/// The base of a game's own style for the cells of a list.
struct CellStyle {
    static constexpr std::string_view kCategory = "cell";
};

/// Null when the style has no orientation.
[[nodiscard]] std::shared_ptr<ZMScrollList> newTableView(const StyleServices& services,
                                                         TableViewParams params);
[[nodiscard]] std::shared_ptr<ScrollView> newScrollView(const StyleServices& services,
                                                        const ScrollViewParams& params);

template <std::derived_from<CellStyle> Style>
[[nodiscard]] Style getCellStyle(const StyleServices& services, const StyleRef<Style>& style,
                                 const StyleSheetRef& styleSheet = {}) {
    return services.style.getStyle(style, styleSheet, "getCellStyle");
}

} // namespace mw::zm
