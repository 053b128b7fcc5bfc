#pragma once

#include "engine/widgets/ScrollView.h"
#include "game/Screens/ContentEntry/EntryBlock.h"

namespace mw::game {

/// The blocks of the saved path, one below the other in a scroll view that reaches to the foot of the screen.
class EntryColumn final : public Group, public zm::ZMGameObject {
public:
    /// The view reaches `overhang` further, so that it can be moved up.
    EntryColumn(const zm::SkeletonServices& services, const GameDB& story, double top, double overhang);

    /// What scrolls, from its top left corner.
    [[nodiscard]] Group& content() const { return scrollView_->content(); }
    /// 0 at the top, negative further down.
    [[nodiscard]] double offset() const { return scrollView_->offset().y; }
    [[nodiscard]] EntryBlock& last() const { return *blocks_.back(); }

    /// Keeps the first block this far below the top.
    void setHeadroom(double headroom) { headroom_ = headroom; }
    /// The block fades in below the others; `onShowText` runs when it has.
    EntryBlock& addText(const EntryBlock::Config& config, std::function<void()> onShowText = {});
    void removeAfter(const EntryBlock& block);
    /// To be called when the last block has been given its buttons.
    void fitContent();

    void scrollTo(ScrollView::Scroll scroll) { scrollView_->scrollToPosition(std::move(scroll)); }
    void scrollToBottom();
    void fadeTo(double alpha);

private:
    [[nodiscard]] double columnHeight() const;

    const zm::SkeletonServices& services_;
    const GameDB& story_;
    double overhang_;
    double headroom_ = 0;
    std::shared_ptr<ScrollView> scrollView_;
    std::vector<std::shared_ptr<EntryBlock>> blocks_;
};

} // namespace mw::game
