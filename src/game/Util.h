/// Small display aids of the game's screens.
#pragma once

#include "base/Time.h"
#include "engine/scene/Tint.h"
#include "zmlibrary/style/text/Text.h"

namespace mw {
class Engine;
}

namespace mw::game::Util {

/// As a skeleton's attachment it follows its slot's colour, which a plain group does not.
[[nodiscard]] inline std::shared_ptr<TintableGroup> newTintableGroup() {
    return std::make_shared<TintableGroup>();
}

/// From the file of the scale that images use; whichever that is, it covers the base file's area.
/// A missing file is an error.
[[nodiscard]] std::shared_ptr<const Mask> newMask(Engine& engine, std::string_view fileName);

/// Scales a node so that it is at most this wide, and never above its own size.
void shrinkToWidth(Node& node, double maxWidth);

struct ColoredText {
    std::string text;
    zm::CharacterColors colorForCharacter;
};

/// Takes out the tags of "<color=RRGGBBAA>words</color>". They do not nest; one left open colours the rest.
[[nodiscard]] ColoredText parseColorForCharacter(std::string text);

/// "00:05", "01:02:05", and from a day on "1d 01:01" with a colon that blinks every other second.
/// A negative time counts as none, and an unbounded one gives "--:--".
[[nodiscard]] std::string newTimeLabel(Seconds time);

} // namespace mw::game::Util
