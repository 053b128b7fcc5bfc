#include "game/Screens/ContentGarden/WateringCan.h"

#include "engine/Engine.h"
#include "engine/system/EventBus.h"
#include "game/Screens/ContentGarden/GardenParts.h"
#include "game/Screens/ContentGarden/GardenStylesheet.h"
#include "game/Screens/ContentGarden/VaseDisplay.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/stage/ZMAudio.h"

#include <algorithm>

namespace mw::game {
namespace {

constexpr double kTilt = 45;
/// The share of the way to its place over the soil that the can's picture goes in a frame.
constexpr double kGlide = 0.35;
constexpr double kCloseEnough = 0.05;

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
    frames_.reset();
    overSoil_ = gliding_ = false;
    placePicture({});
}

void WateringCan::onToolTouch(const TouchEvent& event) {
    GardenTool::onToolTouch(event);
    // Not when the touch has just called it home: nothing would put the glow out again.
    if (!currentVase_.expired() && latchControlsActive())
        toggleSelect(true);
}

void WateringCan::onDragged() {
    // Listening before the water starts, each frame puts the spout in its place before the water leaves it.
    if (!frames_.active()) {
        shown_ = position();
        frames_ =
            core().engine.events().listen<LateFrameEvent>([this](const LateFrameEvent&) { followFinger(); });
    }
    GardenTool::onDragged();
    toggleEffects(true);
}

void WateringCan::followFinger() {
    const std::optional<Vec2> overSoil = pouringPlace();
    const Vec2 wanted = overSoil.value_or(position());
    // Between the finger and the soil the picture glides; once there, it keeps to its place.
    if (overSoil.has_value() != overSoil_) {
        overSoil_ = overSoil.has_value();
        gliding_ = true;
    }
    Vec2 shown = gliding_ ? shown_ + (wanted - shown_) * kGlide : wanted;
    if ((wanted - shown).length() < kCloseEnough) {
        shown = wanted;
        gliding_ = false;
    }
    shown_ = shown;
    placePicture(shown - position());
    if (!gliding_ && !overSoil_ && !(isHeld() && latchControlsActive()))
        frames_.reset();
}

void WateringCan::placePicture(Vec2 shift) {
    picture_->setPosition(shift);
    water_->setPosition(GardenStylesheet::tool::kSpout + shift);
}

std::optional<Vec2> WateringCan::pouringPlace() const {
    const auto vase = currentVase_.lock();
    // Not on its way home, where a finger no longer leads it.
    if (!vase || !isHeld() || !latchControlsActive() || !parent())
        return {};
    // Where a tap makes the can pour, with its sway: the whole stream falls on the soil from there.
    namespace tool = GardenStylesheet::tool;
    const Vec2 near = parent()->contentToLocal(vase->localToContent(tool::kPouring));
    const Vec2 far = parent()->contentToLocal(vase->localToContent(tool::kPouring + tool::kSway));
    const Vec2 place = position();
    return Vec2{std::clamp(place.x, near.x, far.x), std::clamp(place.y, near.y, far.y)};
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
