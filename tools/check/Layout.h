/// The checks that depend on how the story is set on the screen.
#pragma once

#include "check/Check.h"

namespace mw::tools {

/// Every trigger can be scrolled to, even at the smallest text on the tallest screen, and every title fits
/// its place on the narrowest. No unlock fires before the reader scrolls, and on every way down a day each
/// lies well below the one before, even in the widest lines. Measures with the fonts and drawings among
/// `resources`.
void checkLayout(const Story& story, const std::filesystem::path& resources, Report& report);

} // namespace mw::tools
