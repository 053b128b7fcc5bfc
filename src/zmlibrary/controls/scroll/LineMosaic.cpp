/*
 * Keeps an ordered list of page builders, packs them into lines and builds or destroys their pages
 * as the lines enter or leave the window. Packing writes each builder's page index, line index and
 * place across the line, and the window tests and positions rely on these. After a change of order
 * or size the lines must therefore be recalculated before pages are loaded or unloaded. The
 * content's coordinate decides which lines are in the window, so it has to be set first as well.
 */
#include "zmlibrary/controls/scroll/LineMosaic.h"

namespace mw::zm {

// With a comparator the list must already be sorted by it, as the place is found by binary search.
// A builder equal to existing ones goes before them.
PageBuilderPtr LineMosaic::insertBuilder(PageBuilderPtr builder) {
    const std::size_t index = search(*builder).first;
    builders_.insert(builders_.begin() + static_cast<std::ptrdiff_t>(index), builder);
    // Appending leaves the earlier lines as they are, which keeps filling a long list linear.
    index + 1 == builders_.size() ? pack(index) : recalculateLinesAndSize();
    return builder;
}

void LineMosaic::removeBuilder(std::size_t index) {
    if (index >= builders_.size())
        return;
    // This copy keeps the builder alive after it leaves the list, for destroyPage below. The list
    // is repacked first, so code that runs while the page stops finds valid indices.
    const PageBuilderPtr builder = builders_[index];
    std::erase(builders_, builder);
    recalculateLinesAndSize();
    destroyPage(*builder);
}

void LineMosaic::reorderBuilders() {
    // Stable, so builders that compare equal keep their order.
    std::ranges::stable_sort(builders_, [this](const PageBuilderPtr& a, const PageBuilderPtr& b) {
        return std::is_lt(config_.comparator(*a, *b));
    });
    recalculateLinesAndSize();
}

// Needs no reset of lastLineWidth_, because pack opens a new line, and zeroes the width, whenever
// lines_ is empty.
void LineMosaic::recalculateLinesAndSize() {
    lines_.clear();
    totalScrollableSize_ = totalLimitedSize_ = 0;
    for (std::size_t index = 0; index < builders_.size(); ++index)
        pack(index);
}

std::optional<std::size_t> LineMosaic::getBuilderIndex(const PageBuilder& builder) const {
    // The stored index saves a search. Comparing addresses as well rejects a builder that was
    // removed or was not inserted.
    const std::size_t index = builder.mosaicPageIndex;
    return index < builders_.size() && builders_[index].get() == &builder ? std::optional(index)
                                                                          : std::nullopt;
}

std::pair<std::size_t, bool> LineMosaic::indexOfBuilder(const PageBuilder& builder) const {
    scrollPages_.console().print(
        "WARNING :: LineMosaic :: indexOfBuilder :: This function is deprecated. Use getBuilderIndex instead");
    return search(builder);
}

std::vector<PageBuilderPtr> LineMosaic::loadVisiblePages() {
    std::vector<PageBuilderPtr> built;
    // By index, here and below, since a page may change the list as it starts or stops.
    for (std::size_t index = 0; index < builders_.size() && !scrollPages_.isRemoved(); ++index)
        if (builders_[index]->page.expired() && isInWindow(*builders_[index]))
            buildPage(*built.emplace_back(builders_[index]));
    return built;
}

void LineMosaic::unloadInvisiblePages() {
    for (std::size_t index = 0; index < builders_.size(); ++index)
        if (!builders_[index]->page.expired() && !isInWindow(*builders_[index]))
            destroyPage(*builders_[index]);
}

void LineMosaic::reloadBuilder(PageBuilder& builder) {
    if (!getBuilderIndex(builder) || !isInWindow(builder))
        return;
    destroyPage(builder);
    buildPage(builder);
}

LineMosaic::Target LineMosaic::getTargetPositionForBuilder(const PageBuilder& builder) const {
    return {builder.limitedCoord, scrollCoordOf(lines_.at(builder.mosaicLineIndex))};
}

std::optional<std::size_t> LineMosaic::getBuilderIndexForPosition(double position) const {
    // Finds the first line whose far end lies beyond the origin. With lines of 100, a position of
    // -150 passes the end at 100 but not the one at 200, so it gives the second line; -100 gives
    // the second line too.
    const auto line = std::ranges::partition_point(
        lines_, [&](const Line& before) { return before.scrollCoord + before.scrollSize / 2 <= -position; });
    return position > 0 || line == lines_.end() ? std::nullopt : std::optional(line->firstBuilder);
}

std::optional<std::size_t> LineMosaic::getBuilderIndexForPositionClamped(double position) const {
    if (lines_.empty())
        return std::nullopt;
    return position > 0 ? 0 : getBuilderIndexForPosition(position).value_or(lines_.back().firstBuilder);
}

Vec2 LineMosaic::pointOf(Target target) const {
    return config_.scrollableCoord == Axis::X ? Vec2{target.scrollCoord, target.limitedCoord}
                                              : Vec2{target.limitedCoord, target.scrollCoord};
}

bool LineMosaic::touchesWindow(const Line& line, double scrollCoord) const {
    // Turns the line's place in the content into list coordinates. Both tests include the edge:
    // with a window from 0 to 300, a line of 100 centred at 350 still counts.
    const double center = scrollCoord + contentCoord();
    return center + line.scrollSize / 2 >= config_.minScrollableSize &&
           center - line.scrollSize / 2 <= config_.maxScrollableSize;
}

std::pair<std::size_t, bool> LineMosaic::search(const PageBuilder& builder) const {
    if (!config_.comparator)
        return {builders_.size(), false};
    // Finds the first builder not less than this one; the flag tells whether that one is equal.
    const auto place = std::ranges::partition_point(builders_, [&](const PageBuilderPtr& other) {
        return std::is_lt(config_.comparator(*other, builder));
    });
    return {place - builders_.begin(),
            place != builders_.end() && std::is_eq(config_.comparator(**place, builder))};
}

bool LineMosaic::isInWindow(const PageBuilder& builder) const {
    const Line& line = lines_[builder.mosaicLineIndex];
    return touchesWindow(line, scrollCoordOf(line));
}

// Adds one builder to the last line or opens a new one. Must be called in ascending index order,
// since it only ever extends the end.
void LineMosaic::pack(std::size_t index) {
    PageBuilder& builder = *builders_[index];
    // The swapped vector makes along pick the size across the scroll axis.
    const double width = along({builder.scrollSize.y, builder.scrollSize.x});
    if (lines_.empty() || lastLineWidth_ + width > config_.maxLimitedSize) {
        lines_.push_back({.scrollCoord = totalScrollableSize_, .firstBuilder = index});
        lastLineWidth_ = 0;
    }

    Line& line = lines_.back();
    // The line's near edge stays put while it grows, so its centre moves by half the growth. A
    // line starting at 100 that takes a page of 40 is centred at 120; a further page of 60 grows
    // it by 20, to a centre of 130 and a total of 160.
    const double growth = std::max(0.0, along(builder.scrollSize) - line.scrollSize);
    line.scrollSize += growth;
    line.scrollCoord += growth / 2;
    totalScrollableSize_ += growth;
    lastLineWidth_ += width;
    totalLimitedSize_ = std::max(totalLimitedSize_, lastLineWidth_);

    builder.mosaicPageIndex = index;
    builder.mosaicLineIndex = lines_.size() - 1;
    // Pages 30 and 50 wide in one line are centred at 15 and 55.
    builder.limitedCoord = lastLineWidth_ - width / 2;
}

void LineMosaic::buildPage(PageBuilder& builder) {
    const auto page = scrollPages_.content().insert(builder.build());
    // Recorded and positioned before the game object is inserted, so a page that starts is in
    // place and is not built a second time.
    builder.page = weakNode(*page);
    page->setPosition(pointOf(getTargetPositionForBuilder(builder)));
    if (auto* object = dynamic_cast<ZMGameObject*>(page.get()))
        scrollPages_.gameObject_insert(*object);
}

void LineMosaic::destroyPage(PageBuilder& builder) {
    // Clears the record first, so a nested call for the same builder finds nothing to destroy.
    Node* page = std::exchange(builder.page, {}).lock().get();
    if (!page)
        return;
    if (auto* object = dynamic_cast<ZMGameObject*>(page)) {
        if (object->gameObject_parent())
            object->gameObject_removeSelf();
        object->gameObject_stop();
    }
    page->removeSelf();
}

} // namespace mw::zm
