#pragma once

#include "zmlibrary/style/ImageStyles.h"

namespace mw::zm {

struct StyleServices;

struct PageMarkerStyle {
    static constexpr std::string_view kCategory = "pageMarker";

    /// The dot of each page.
    ImageParams defaultImage;
    /// Lies over the dot of the current one.
    ImageParams overImage;
};

struct PageMarkerParams {
    StyleRef<PageMarkerStyle> style;
    int pageNumber = 0;
    /// Of the centre; the middle of the screen's bottom edge when absent.
    std::optional<double> x, y;
    /// From one dot to the next.
    double xOffset = 10;
    double yOffset = 0;
    StyleSheetRef styleSheet;
};

/// A row of dots that shows which page is open, at first the first.
class PageMarker : public Group {
public:
    PageMarker(const StyleServices& services, const PageMarkerParams& params);

    /// Counts from 0; a page without a dot is ignored.
    void setIndex(int index);

    [[nodiscard]] const std::vector<std::shared_ptr<Image>>& markers() const { return markers_; }
    [[nodiscard]] const Image& currentMarker() const { return *currentMarker_; }
    /// That of the dots, so that a larger current marker does not shift the row as it moves.
    [[nodiscard]] std::optional<Bounds> box() const override { return dots_->box(); }

private:
    std::shared_ptr<Group> dots_ = add<Group>();
    std::vector<std::shared_ptr<Image>> markers_;
    std::shared_ptr<Image> currentMarker_;
};

/// The style factory's page marker. It has no parent yet.
[[nodiscard]] inline std::shared_ptr<PageMarker> newPageMarker(const StyleServices& services,
                                                               const PageMarkerParams& params) {
    return std::make_shared<PageMarker>(services, params);
}

} // namespace mw::zm
