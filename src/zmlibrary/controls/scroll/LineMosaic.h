#pragma once

#include "zmlibrary/controls/scroll/ScrollPagesCore.h"
#include "zmlibrary/core/util/Layout.h"

#include <compare>

namespace mw::zm {

/// The caller's record of one page; derive from it to keep more.
struct PageBuilder {
    /// The page's width and height.
    Vec2 scrollSize;
    /// Makes the page, centred on its origin, each time it comes into view. One that is a game object is
    /// started and stopped with the list.
    std::function<std::shared_ptr<Node>()> build;

    // The model writes the rest.
    std::size_t mosaicPageIndex = 0;
    std::size_t mosaicLineIndex = 0;
    /// The page's centre across its line.
    double limitedCoord = 0;
    /// Expired while the page is not built.
    std::weak_ptr<Node> page;
};

using PageBuilderPtr = std::shared_ptr<PageBuilder>;

/// Packs pages side by side into lines, lays the lines end to end along the scroll axis, and keeps built the
/// pages of the lines that touch its window. Repacking moves no page that is already built.
class LineMosaic {
public:
    struct Config {
        Axis scrollableCoord = Axis::Y;
        /// The room in one line; a larger page stands alone.
        double maxLimitedSize = 0;
        /// The window, in the list's own coordinates.
        double minScrollableSize = 0;
        double maxScrollableSize = 0;
        /// Without one, builders stay in the order they came.
        std::function<std::weak_ordering(const PageBuilder&, const PageBuilder&)> comparator;
    };

    struct Line {
        /// Of its centre.
        double scrollCoord = 0;
        double scrollSize = 0;
        std::size_t firstBuilder = 0;
    };

    /// The centre of a page in the content.
    struct Target {
        double limitedCoord = 0;
        double scrollCoord = 0;
    };

    LineMosaic(ScrollPagesCore& scrollPages, Config config)
        : scrollPages_(scrollPages), config_(std::move(config)) {}
    virtual ~LineMosaic() = default;

    [[nodiscard]] const Config& config() const { return config_; }
    [[nodiscard]] const std::vector<PageBuilderPtr>& builders() const { return builders_; }
    [[nodiscard]] const std::vector<Line>& lines() const { return lines_; }
    [[nodiscard]] double totalScrollableSize() const { return totalScrollableSize_; }
    [[nodiscard]] double totalLimitedSize() const { return totalLimitedSize_; }

    /// The page is built at the next `loadVisiblePages`.
    PageBuilderPtr insertBuilder(PageBuilderPtr builder);
    PageBuilderPtr insertBuilder(PageBuilder builder) {
        return insertBuilder(std::make_shared<PageBuilder>(std::move(builder)));
    }
    /// An index without a builder is ignored.
    void removeBuilder(std::size_t index);
    /// Needs a comparator.
    void reorderBuilders();
    /// For after a builder's size has changed.
    void recalculateLinesAndSize();
    [[nodiscard]] std::optional<std::size_t> getBuilderIndex(const PageBuilder& builder) const;
    /// Deprecated, and says so: where the builder would be inserted, and whether an equal one stands there.
    [[nodiscard]] std::pair<std::size_t, bool> indexOfBuilder(const PageBuilder& builder) const;

    /// Answers the builders whose pages it built.
    std::vector<PageBuilderPtr> loadVisiblePages();
    void unloadInvisiblePages();
    /// Builds the page anew if it is in the window.
    void reloadBuilder(PageBuilder& builder);

    [[nodiscard]] Target getTargetPositionForBuilder(const PageBuilder& builder) const;
    /// The first builder of the line at the list's origin when the content's coordinate is `position`.
    [[nodiscard]] virtual std::optional<std::size_t> getBuilderIndexForPosition(double position) const;
    /// Beyond the ends, that of the first or the last line.
    [[nodiscard]] std::optional<std::size_t> getBuilderIndexForPositionClamped(double position) const;

    /// A point's part along the scroll axis, and the point of two such parts.
    [[nodiscard]] double along(Vec2 point) const {
        return config_.scrollableCoord == Axis::X ? point.x : point.y;
    }
    [[nodiscard]] Vec2 pointOf(Target target) const;

protected:
    /// Where a line's centre is now. A model that repeats its lines chooses among their copies here.
    [[nodiscard]] virtual double scrollCoordOf(const Line& line) const { return line.scrollCoord; }
    /// Whether a line with its centre there touches the window.
    [[nodiscard]] bool touchesWindow(const Line& line, double scrollCoord) const;
    [[nodiscard]] double contentCoord() const { return along(scrollPages_.content().position()); }

private:
    [[nodiscard]] std::pair<std::size_t, bool> search(const PageBuilder& builder) const;
    [[nodiscard]] bool isInWindow(const PageBuilder& builder) const;
    void pack(std::size_t index);
    void buildPage(PageBuilder& builder);
    static void destroyPage(PageBuilder& builder);

    ScrollPagesCore& scrollPages_;
    Config config_;
    std::vector<PageBuilderPtr> builders_;
    std::vector<Line> lines_;
    double totalScrollableSize_ = 0;
    double totalLimitedSize_ = 0;
    double lastLineWidth_ = 0;
};

} // namespace mw::zm
