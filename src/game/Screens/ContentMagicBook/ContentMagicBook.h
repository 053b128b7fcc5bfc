#pragma once

#include "game/Screens/Common/Screen.h"
#include "game/Screens/ContentMagicBook/Section.h"
#include "zmlibrary/controls/buttons/ButtonMultiState.h"

namespace mw::zm {
class Text;
}

namespace mw::game {

/// The magic book: one section at a time, between a header with its title and a tab for each section.
class ContentMagicBook final : public Screen {
public:
    static constexpr std::string_view kPath = paths::kMagicBook;
    static constexpr bool kNeedsConfig = false;
    using Config = MagicBookConfig;
    /// In its true state it is the selected one.
    using Tab = zm::ButtonMultiState<bool>;

    ContentMagicBook(const GameServices& game, zm::ZMContentStack& stack, zm::Route route);

    [[nodiscard]] Tab& tab(std::size_t sectionIndex) const { return *tabs_.at(sectionIndex); }

private:
    void onStart() override;
    void onLeave(bool keepSoundAlive) override;

    void addBackground();
    void addTabBar();
    [[nodiscard]] std::shared_ptr<Tab> newTab(std::size_t sectionIndex);
    void addHeader();

    void loadSection(std::size_t sectionIndex, std::size_t chapterIndex = 0, int pageIndex = 1);
    void updateButtons(std::size_t selected);
    void homeButtonEvent();

    Config& config_;
    /// Of the section shown, which is replaced by each tab.
    PageSelections pageSelections_;
    std::shared_ptr<Group> pageArea_;
    double sectionY_ = 0;
    std::shared_ptr<Section> section_;
    std::vector<std::shared_ptr<Tab>> tabs_;
    std::shared_ptr<zm::Text> title_;
};

} // namespace mw::game
