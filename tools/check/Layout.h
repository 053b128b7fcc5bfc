/// The checks that depend on how the story is set on the screen.
#pragma once

#include "check/Check.h"

namespace mw::tools {

/// Every trigger can be scrolled to, even at the smallest text on the tallest screen, and every title fits
/// its place on the narrowest. On the phone, at the smallest text, a reader of some 25 units a second scrolls
/// most of a screenful before the first unlock of a day, and on every way down it each unlock comes long
/// enough after the one before for the header to show clear between their banners, also for a reader who
/// taps an option as soon as both are on screen, and none comes down as she chooses; no option opens with an
/// unlock. Measures with the fonts and drawings among `resources`.
void checkLayout(const Story& story, const std::filesystem::path& resources, Report& report);

} // namespace mw::tools
