/// How the flags choose among alternatives. The game and the content checker both go by these rules.
#pragma once

#include "game/Models/Story/FlagState.h"
#include "game/Models/Story/StoryRecords.h"

#include <span>

namespace mw::game::branching {

/// A plain flag's test compares texts, and holds too when neither side has one.
[[nodiscard]] bool holds(const FlagTest& test, const FlagState& flag);

/// Those of the options sharing an order that could be taken. A lone option is not tested.
[[nodiscard]] std::vector<Option> passingOptions(std::span<const Option> candidates, int order,
                                                 const FlagLookup& flags);

/// What a block offers: the first passing option of each order from 1, up to the first order that no
/// candidate has.
[[nodiscard]] std::vector<Option> offeredOptions(std::span<const Option> candidates, const FlagLookup& flags);

/// Those of a group's entries, given in ascending id, that could be taken. A lone entry is not tested, and
/// all the others are tested against the first one's flag.
[[nodiscard]] std::vector<Entry> passingEntries(std::span<const Entry> group, const FlagLookup& flags);

} // namespace mw::game::branching
