#pragma once

#include "game/Screens/ContentEntry/BlockLayout.h"
#include "game/Screens/ContentEntry/OptionList.h"

namespace mw::zm {
struct ImageParams;
struct TextStyle;
} // namespace mw::zm

namespace mw::game {

class GameDB;

/// One block of the column: its text and drawings, and below them either a decision or the way on.
/// Its origin is the middle of its top edge.
class EntryBlock final : public Group, public zm::ZMGameObject {
public:
    struct Config {
        Block block;
        /// With its markup. What is malformed in it is reported and left out.
        std::string label;
        double marginTop = 0;
    };

    /// What the button under the options does at present.
    enum class Offer { Confirm, ChangeDestiny };

    struct Actions {
        std::function<void()> onSelect;
        std::function<void()> onConfirm;
        std::function<void()> onChangeDestiny;
    };

    EntryBlock(const zm::SkeletonServices& services, const GameDB& story, ScrollView& scrollView,
               const Config& config);

    [[nodiscard]] Block block() const { return block_; }
    [[nodiscard]] const std::vector<BlockLayout::Trigger>& triggers() const { return layout_.triggers; }
    /// A confirm button that has yet to appear has its room already.
    [[nodiscard]] double blockHeight() const;
    /// The middle of the last option, from the top of the block; nothing before `setOptions`.
    [[nodiscard]] std::optional<double> lastOptionY() const;

    /// Takes the place of any options that it had. The confirm button appears with the first selection.
    void setOptions(std::vector<OptionList::Row> rows, Actions actions);
    /// Only after `setOptions`, as are the next three.
    [[nodiscard]] OptionList& options() const { return *options_; }
    void showConfirmButton(Offer offer);
    void removeConfirmButton();
    void shrinkConfirmButton(std::function<void()> whenGone);

    /// The button to the next entry, or to the season's end.
    void addNextButton(const zm::ImageParams& image, std::string_view labelKey, std::function<void()> action);

private:
    using ConfirmButton = zm::ButtonMultiState<Offer>;

    void addText(const Config& config);
    [[nodiscard]] std::shared_ptr<Node> newParagraph(const std::string& words) const;
    [[nodiscard]] Result<double> drawingHeight(const markup::Drawing& drawing) const;
    [[nodiscard]] std::shared_ptr<Node> newDrawing(const markup::Drawing& drawing) const;
    void addConfirmButton(const Actions& actions);
    void growConfirmButton();
    [[nodiscard]] zm::ButtonBaseSkeleton::Config labelled(const zm::ImageParams& image,
                                                          const zm::TextStyle& style,
                                                          std::string_view labelKey, Size size,
                                                          std::function<void()> action) const;

    const zm::SkeletonServices& services_;
    const GameDB& story_;
    ScrollView& scrollView_;
    Block block_;
    BlockLayout layout_;
    std::shared_ptr<OptionList> options_;
    std::shared_ptr<ConfirmButton> confirmButton_;
};

} // namespace mw::game
