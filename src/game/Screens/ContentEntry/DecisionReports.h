/// What analytics and the prompt rules are told of the player's decisions.
#pragma once

#include "game/GameServices.h"
#include "game/Models/Story/StoryRecords.h"

namespace mw::game {

/// Also counts the decision, which brings ads and the feedback prompt nearer.
void reportDecision(const GameServices& game, Block block, const Option& chosen);
void reportChangeOfDestiny(const GameServices& game, Block block, const Option& chosenBefore);

} // namespace mw::game
