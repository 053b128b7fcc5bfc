#pragma once

#include "game/Models/Story/SaveRecords.h"
#include "zmlibrary/controls/buttons/ButtonSkeleton.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"

namespace mw::game {

class GameDB;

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

    ContentEntrySelectionCell(const zm::SkeletonServices& services, const GameDB& story,
                              const Params& params);
};

} // namespace mw::game
