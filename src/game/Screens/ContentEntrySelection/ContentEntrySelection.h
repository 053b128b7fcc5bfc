#pragma once

#include "game/Screens/Common/Screen.h"

namespace mw::game {

class ScreenHeader;
struct SavedEntry;

/// The entries that the player has reached in one season, the newest first.
class ContentEntrySelection final : public Screen {
public:
    static constexpr std::string_view kPath = paths::kEntrySelection;
    static constexpr bool kNeedsConfig = false;
    using Config = EntrySelectionConfig;

    ContentEntrySelection(const GameServices& game, zm::ZMContentStack& stack, zm::Route route);

private:
    void onStart() override;
    void addList(double top, double bottom);
    void openEntry(const SavedEntry& saved);

    std::shared_ptr<ScreenHeader> header_;
    /// The saved entries that the list shows, oldest first.
    std::vector<int> reached_;
};

} // namespace mw::game
