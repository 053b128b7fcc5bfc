/// What analytics and the prompt rules are told of the player's decisions.
#pragma once

#include "game/Models/Story/StoryRecords.h"
#include "zmlibrary/services/LibraryServices.h"

namespace mw::game {

class StoryGrants;

/// Also counts the decision through `grants`, which brings ads and the feedback prompt nearer.
void reportDecision(const zm::LibraryServices& services, StoryGrants& grants, Block block,
                    const Option& chosen);
void reportChangeOfDestiny(const zm::LibraryServices& services, Block block, const Option& chosenBefore);

} // namespace mw::game
