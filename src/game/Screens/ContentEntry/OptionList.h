#pragma once

#include "game/Models/Story/StoryRecords.h"
#include "zmlibrary/controls/buttons/ButtonMultiState.h"
#include "zmlibrary/controls/buttons/ButtonSkeleton.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"

namespace mw {
class ScrollView;
}

namespace mw::game {

/// The actions of a button in a scroll view: a finger that strays up or down scrolls instead of clicking.
[[nodiscard]] zm::ButtonActions clickOrScroll(ScrollView& scrollView, std::function<void()> click);

/// The options of one decision, a button a row. Its origin is the centre of the first.
class OptionList final : public Group, public zm::ZMGameObject {
public:
    struct Row {
        Option option;
        std::string title;
        int cost = 0;
    };

    /// `onTap` hears of the player's selections, after they have been shown.
    OptionList(const zm::SkeletonServices& services, ScrollView& scrollView, std::vector<Row> rows,
               std::function<void()> onTap);

    [[nodiscard]] std::size_t count() const { return rows_.size(); }
    /// Null until one is selected.
    [[nodiscard]] const Row* selected() const { return selected_ ? &rows_[*selected_] : nullptr; }
    /// Of the selected option's badge, on the stage.
    [[nodiscard]] Vec2 costPosition() const;

    /// Lights the option of that order and leaves the others to be tapped.
    void select(int order);
    /// Lights it and puts all of them beyond reach.
    void highlight(int order);
    /// The burst of sparks on the option that has been paid for.
    void celebrate();

private:
    enum class Look { Waiting, Selected, Disabled };
    using Button = zm::ButtonMultiState<Look>;

    void addButton(std::size_t index);
    [[nodiscard]] std::shared_ptr<zm::ButtonBase> newLook(std::size_t index, Look look);
    [[nodiscard]] std::shared_ptr<Node> newContent(const Row& row, Look look) const;
    [[nodiscard]] std::shared_ptr<Node> newIcon(const Row& row) const;
    [[nodiscard]] std::shared_ptr<Node> newFrame(zm::ZMSkeleton& owner) const;
    void light(int order);
    void dim(Button& button);
    void sparkle(std::string_view emitterFile);

    const zm::SkeletonServices& services_;
    ScrollView& scrollView_;
    std::vector<Row> rows_;
    std::function<void()> onTap_;
    std::vector<std::shared_ptr<Button>> buttons_;
    std::optional<std::size_t> selected_;
};

} // namespace mw::game
