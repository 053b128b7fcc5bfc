#pragma once

#include "base/Geometry.h"

#include <string_view>
#include <vector>

namespace mw {
class Harness;
}

namespace mw::test {

/// The way that the spark shows the player along a spell's path, when that is centred on `center`.
[[nodiscard]] std::vector<Vec2> shownSpellPath(Harness& device, std::string_view spell, Vec2 center);

/// One touch along the path, straying from it by up to `shake` units.
void trace(Harness& device, const std::vector<Vec2>& path, double shake = 0);

} // namespace mw::test
