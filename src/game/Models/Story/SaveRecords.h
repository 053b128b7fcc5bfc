/// The rows of the player's progress, "save.sqlite". A later row has a higher id; a rewind relies on that.
#pragma once

#include "zmlibrary/storage/sql/Table.h"

namespace mw::game {

struct SavedGame : zm::Persistent {
    int id = 0;

    static constexpr std::string_view kTable = "savedgame";
    static constexpr std::tuple kColumns{zm::Column{"id", &SavedGame::id}};
};

/// Row 1 names the saved game in use.
struct CurrentSavedGame : zm::Persistent {
    int id = 0;
    int savedGameId = 0;

    static constexpr std::string_view kTable = "currentsavedgame";
    static constexpr std::tuple kColumns{zm::Column{"id", &CurrentSavedGame::id},
                                         zm::Column{"savedgame_id", &CurrentSavedGame::savedGameId}};
};

struct SavedSeason : zm::Persistent {
    int id = 0;
    bool locked = false;
    bool complete = false;
    int seasonId = 0;
    int savedGameId = 0;

    static constexpr std::string_view kTable = "savedseason";
    static constexpr std::tuple kColumns{
        zm::Column{"id", &SavedSeason::id},
        zm::Column{"locked", &SavedSeason::locked},
        zm::Column{"complete", &SavedSeason::complete},
        zm::Column{"season_id", &SavedSeason::seasonId},
        zm::Column{"savedgame_id", &SavedSeason::savedGameId},
    };
};

/// An entry that the player has reached.
struct SavedEntry : zm::Persistent {
    int id = 0;
    bool seen = false;
    /// The order of the option chosen; empty while the decision is open.
    std::optional<int> optionOrder{};
    int entryId = 0;
    /// Outlives a rewind, so it means something only while the entry is decided.
    std::optional<int> nextSavedEntryId{};
    int savedSeasonId = 0;

    static constexpr std::string_view kTable = "savedentry";
    static constexpr std::tuple kColumns{
        zm::Column{"id", &SavedEntry::id},
        zm::Column{"seen", &SavedEntry::seen},
        zm::Column{"option_order", &SavedEntry::optionOrder},
        zm::Column{"entry_id", &SavedEntry::entryId},
        zm::Column{"next_saved_entry_id", &SavedEntry::nextSavedEntryId},
        zm::Column{"savedseason_id", &SavedEntry::savedSeasonId},
    };
};

/// An option that the player has chosen.
struct SavedOption : zm::Persistent {
    int id = 0;
    /// The order of the sub-option chosen after it.
    std::optional<int> optionOrder{};
    int optionId = 0;
    int savedEntryId = 0;

    static constexpr std::string_view kTable = "savedoption";
    static constexpr std::tuple kColumns{
        zm::Column{"id", &SavedOption::id},
        zm::Column{"option_order", &SavedOption::optionOrder},
        zm::Column{"option_id", &SavedOption::optionId},
        zm::Column{"savedentry_id", &SavedOption::savedEntryId},
    };
};

struct SavedFlag : zm::Persistent {
    int id = 0;
    int flagId = 0;
    /// A counter's is a decimal number. A plain flag's is empty once a rewind has taken it back.
    std::optional<std::string> value{};

    static constexpr std::string_view kTable = "savedflag";
    static constexpr std::tuple kColumns{zm::Column{"id", &SavedFlag::id},
                                         zm::Column{"flag_id", &SavedFlag::flagId},
                                         zm::Column{"value", &SavedFlag::value}};
};

} // namespace mw::game
