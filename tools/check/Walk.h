/// The checks that depend on the way the player goes.
#pragma once

#include "check/Check.h"

namespace mw::tools {

/// Plays every choice in every state of the flags that can be reached, by the game's own branching rules.
/// Notes the endings in the report, and names each lock that some way to an ending leaves in place.
void walkEveryPath(const Story& story, const Catalogue& catalogue, Report& report);

} // namespace mw::tools
