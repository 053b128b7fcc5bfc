#pragma once

#include "game/Screens/ContentGarden/GardenTool.h"

namespace mw::zm {
class ParticleEmitter;
class ZMAudio;
} // namespace mw::zm

namespace mw::game {

class VaseDisplay;

/// Tilts and pours while it is dragged, and waters a vase from when it comes over it until it leaves it or
/// sets off for its holder.
class WateringCan final : public GardenTool {
public:
    WateringCan(const zm::CoreServices& core, const zm::ZMStyle& style, zm::ZMAudio& audio, Params params);

    void toggleSelect(std::optional<bool> state = {}) override;
    [[nodiscard]] bool isPouring() const { return effectsState_; }

private:
    void onStop() override;
    void onToolTouch(const TouchEvent& event) override;
    void onDragged() override;
    void onSetOff(const zm::Latch& latch) override;
    void onCollision(const CollisionEvent& event);

    void stopWatering();
    /// The tilt, the water and its sound.
    void toggleEffects(bool on);

    zm::ZMAudio& audio_;
    std::shared_ptr<zm::ParticleEmitter> water_;
    std::weak_ptr<VaseDisplay> currentVase_;
    /// From its first selection on; a can that has only been put in place waters nothing.
    bool showering_ = false;
    bool effectsState_ = false;
};

} // namespace mw::game
