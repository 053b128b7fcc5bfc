/// The checks of the magic book, made on its pages as the game itself builds them.
#pragma once

#include "check/Check.h"

namespace mw::tools {

/// In every language, each page, riddle and notice can be built, its words keep within the margins and clear
/// of everything else, and the labels fit their plates. Runs the game off screen, on a save of its own.
void checkBook(const game::ContentMagicBookData& book, const std::filesystem::path& resources,
               Report& report);

} // namespace mw::tools
