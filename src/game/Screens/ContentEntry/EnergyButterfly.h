#pragma once

#include "engine/scene/Group.h"
#include "zmlibrary/core/ZMGameObject.h"

namespace mw::zm {
class ZMAudio;
class ZMStyle;
} // namespace mw::zm

namespace mw::game {

/// The energy that a decision costs, on its way from the counter to the option. It removes itself.
class EnergyButterfly final : public Group, public zm::ZMGameObject {
public:
    EnergyButterfly(const zm::CoreServices& core, const zm::ZMStyle& style, zm::ZMAudio& audio, Vec2 from);

    /// `destination` is asked as the butterfly takes off, since the column may still be moving before that.
    void fly(std::function<Vec2()> destination, std::function<void()> onArrival);

private:
    void scaleTo(double scale, Milliseconds time, Easing easing, std::function<void()> then);

    zm::ZMAudio& audio_;
};

} // namespace mw::game
