#pragma once

#include "game/GameServices.h"
#include "game/Models/Story/SaveRecords.h"
#include "zmlibrary/controls/buttons/ButtonSkeleton.h"

namespace mw::game {

/// One reached entry: its day and title, its first words, and an icon that shines while its decision is open.
class ContentEntrySelectionCell final : public zm::ButtonSkeleton {
public:
    struct Params {
        SavedEntry savedEntry;
        /// Picks one of the two ornaments.
        bool parity = false;
        /// Takes over a touch that turns out to be a scroll.
        Node& scrollPagesTouch;
        std::function<void()> callback;
    };

    ContentEntrySelectionCell(const GameServices& game, const Params& params);
};

} // namespace mw::game
