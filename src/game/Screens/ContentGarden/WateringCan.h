#pragma once

#include "game/Screens/ContentGarden/GardenTool.h"

namespace mw::zm {
class ParticleEmitter;
class ZMAudio;
} // namespace mw::zm

namespace mw::game {

class VaseDisplay;

/// Tilts and pours while it is dragged, and waters a vase from when it comes over it until it leaves it or
/// sets off for its holder. While a finger holds it over a vase, it is drawn where its water falls on the
/// soil, as near to the finger as that allows.
class WateringCan final : public GardenTool {
public:
    WateringCan(const zm::CoreServices& core, const zm::ZMStyle& style, zm::ZMAudio& audio, Params params);

    void toggleSelect(std::optional<bool> state = {}) override;
    [[nodiscard]] bool isPouring() const { return effectsState_; }
    /// It is over a vase, which counts its water.
    [[nodiscard]] bool isWatering() const { return !currentVase_.expired(); }

private:
    void onStop() override;
    void onToolTouch(const TouchEvent& event) override;
    void onDragged() override;
    void onSetOff(const zm::Latch& latch) override;
    void onCollision(const CollisionEvent& event);

    void stopWatering();
    /// Each frame from a drag on until the picture is back with the finger.
    void followFinger();
    /// Of the picture and the water, from where the finger holds the can.
    void placePicture(Vec2 shift);
    /// Where the picture goes while a finger holds the can over a vase, in the can's parent.
    [[nodiscard]] std::optional<Vec2> pouringPlace() const;
    /// The tilt, the water and its sound.
    void toggleEffects(bool on);

    zm::ZMAudio& audio_;
    std::shared_ptr<zm::ParticleEmitter> water_;
    std::weak_ptr<VaseDisplay> currentVase_;
    /// From its first selection on; a can that has only been put in place waters nothing.
    bool showering_ = false;
    bool effectsState_ = false;
    /// Where the picture was drawn in the last frame, in the can's parent.
    Vec2 shown_;
    bool overSoil_ = false;
    bool gliding_ = false;
    Subscription frames_;
};

} // namespace mw::game
