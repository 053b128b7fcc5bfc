/*
 * Builds the plates that cover locked pages. Seal lays down the plate and a column that begins
 * with a heading; its two subclasses add their texts and pictures to that column. OverlayTrivia
 * places its heading by hand, while PageLocked fills the column first and then lets spread() set
 * all its items.
 */
#include "game/Screens/ContentMagicBook/Seal.h"

#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMStyle.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"
#include "zmlibrary/zmskeleton/ZMSkeleton.h"

namespace mw::game {
namespace {

namespace styles = ContentMagicBookStylesheet;

/// From the top of the plate.
constexpr double kNoticeHeadingY = 40;
constexpr double kNoticeWidth = 0.8 * styles::kSealSize.width;
constexpr double kLockedTextWidth = styles::kSealSize.width - 20;
constexpr double kCatHeight = 140;
/// The ground that he sits on, from the middle of his space.
constexpr double kCatGroundY = 63;

} // namespace

Seal::Seal(const zm::CoreServices& core, const zm::ZMStyle& style, const zm::ZMI18n& i18n, Paper paper,
           std::string_view headingKey)
    : ZMGameObject(core), style_(style), i18n_(i18n) {
    insert(style.newImage(styles::sealImage(paper)))->setY(styles::kSealY);
    column_ = add<Group>();
    heading_ = column_->insert(
        style.newHeader({.style = styles::header::Locked, .label = i18n.t(headingKey), .x = 0, .y = 0}));
    // spread() sets centres, so the heading must be anchored at its middle.
    heading_->setAnchor(0.5, 0.5);
}

std::shared_ptr<Node> Seal::addText(const zm::TextStyle& style, std::string_view key, double width) {
    return column_->insert(
        style_.newText({.style = style, .label = i18n_.t(key), .width = width, .align = Align::Center}));
}

// Heights are gathered in the order of the column's children, and the centres are given back by
// the same index. The odd item is known by its address. Every y set before is overwritten.
void Seal::spread(zm::Distribution distribution, const Node& oddItem, double oddHeight) {
    const auto& items = column_->children();
    std::vector<double> heights;
    heights.reserve(items.size());
    for (const auto& item : items)
        heights.push_back(item.get() == &oddItem ? oddHeight : item->height());
    const std::vector<double> centers = zm::distributedCenters(heights, distribution);
    for (std::size_t index = 0; index < items.size(); ++index)
        items[index]->setY(centers[index]);
}

OverlayTrivia::OverlayTrivia(const zm::CoreServices& core, const zm::ZMStyle& style, const zm::ZMI18n& i18n,
                             Paper paper)
    : Seal(core, style, i18n, paper, "MagicBookOverlayTriviaTitle") {
    column_->setY(styles::kSealY);
    // Seen from the column, which shares the plate's centre: 40 - 348.25 / 2 = -134.125.
    heading().setY(kNoticeHeadingY - styles::kSealSize.height / 2);
    addText(paper == Paper::Light ? styles::text::TextLockedDark : styles::text::TextLockedLight,
            "MagicBookOverlayTriviaDescription", kNoticeWidth);
}

PageLocked::PageLocked(const zm::SkeletonServices& services)
    : Seal(services, services.style, services.i18n, Paper::Light, "MagicBookPageLockedTitle") {
    // Index 0 puts the paper beneath the plate that the base class has already inserted.
    insertAt(0, services.style.newImage(styles::imageStyle("BackgroundLight")));
    column_->insert(services.style.newImage(styles::image::Lock));
    addText(styles::text::PageLocked, "MagicBookPageLockedDescription", kLockedTextWidth);
    const auto cat = gameObject_insert(column_->add<zm::ZMSkeleton>(
        services,
        zm::SkeletonConfig{.json = styles::kFolder + "catconfused.json", .playOnStart = {{"idle", true}}}));

    spread({.segmentSize = styles::kSealSize.height, .leftSpaceSizeFactor = 0}, *cat, kCatHeight);
    // Must follow spread(), which sets his y to the middle of his 140. The ground is then 63 below
    // that middle, 7 above the lower end of his space.
    cat->translate(0, kCatGroundY);
}

} // namespace mw::game
