/// The checks that hold whichever way the player goes.
#pragma once

#include "check/Check.h"

namespace mw::tools {

/// Every row is sound, every text is there and well formed, and all that they name exists.
void checkReferences(const Story& story, const Catalogue& catalogue, Report& report);

/// The string tables agree with each other, with the book and with the fonts, and the riddles can be
/// answered.
void checkStrings(const Catalogue& catalogue, Report& report);

} // namespace mw::tools
