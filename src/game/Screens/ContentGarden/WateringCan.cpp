#include "game/Screens/ContentGarden/WateringCan.h"

#include "game/Screens/ContentGarden/GardenParts.h"
#include "game/Screens/ContentGarden/GardenStylesheet.h"
#include "game/Screens/ContentGarden/VaseDisplay.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/stage/ZMAudio.h"

namespace mw::game {
namespace {

constexpr double kTilt = 45;

} // namespace

WateringCan::WateringCan(const zm::CoreServices& core, const zm::ZMStyle& style, zm::ZMAudio& audio,
                         Params params)
    // The sensor is where the water falls.
    : GardenTool(core, style, std::move(params),
                 {.shape = {{30, 10}, {90, 10}, {90, 80}, {30, 80}},
                  .collisionFilter = {.categoryBits = 2, .maskBits = 3},
                  .onCollision = [this](const CollisionEvent& event) { onCollision(event); }}),
      audio_(audio) {
    water_ = insert(zm::ZMParticleLoader::newEmitter(core.engine, gardenEmitter("particle_water")));
    water_->setPosition(GardenStylesheet::tool::kSpout);
    water_->stop();
}

void WateringCan::toggleSelect(std::optional<bool> state) {
    GardenTool::toggleSelect(state);
    if (isSelected())
        showering_ = true;
    else
        toggleEffects(false);
}

void WateringCan::onStop() {
    GardenTool::onStop();
    toggleEffects(false);
}

void WateringCan::onToolTouch(const TouchEvent& event) {
    GardenTool::onToolTouch(event);
    // Not when the touch has just called it home: nothing would put the glow out again.
    if (!currentVase_.expired() && latchControlsActive())
        toggleSelect(true);
}

void WateringCan::onDragged() {
    GardenTool::onDragged();
    toggleEffects(true);
}

void WateringCan::onSetOff(const zm::Latch&) {
    if (reportLatch())
        stopWatering();
}

void WateringCan::onCollision(const CollisionEvent& event) {
    auto* const vase = dynamic_cast<VaseDisplay*>(&event.other);
    if (!vase)
        return;
    if (event.phase == CollisionEvent::Phase::Ended) {
        stopWatering();
    } else if (showering_) {
        vase->startCare(Care::Water);
        currentVase_ = weakNode(*vase);
        triggerOnLatch_ = true;
        toggleEffects(true);
    }
}

void WateringCan::stopWatering() {
    if (const auto vase = std::exchange(currentVase_, {}).lock()) {
        vase->stopCare(Care::Water);
        toggleEffects(false);
    }
}

void WateringCan::toggleEffects(bool on) {
    if (std::exchange(effectsState_, on) == on)
        return;
    picture_->setRotation(on ? kTilt : 0);
    if (on) {
        water_->start();
        audio_.playSound(sounds::GardenWater);
    } else {
        water_->stop();
        audio_.stopSound(sounds::GardenWater);
    }
}

} // namespace mw::game
