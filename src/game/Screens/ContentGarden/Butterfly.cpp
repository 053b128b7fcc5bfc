/*
 * Flies a butterfly about the screen until it is collected. Two named transitions run side by
 * side, one for x and one for y, and each starts its successor when it completes. A pickup, by tap
 * or by the garden, cancels both and starts the landing flight and the collecting animation, whose
 * end removes the butterfly. The owner is told at the pickup itself, not at the landing.
 */
#include "game/Screens/ContentGarden/Butterfly.h"

#include "base/Random.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/ContentGarden/GardenParts.h"
#include "game/Screens/ContentGarden/GardenStylesheet.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/core/ZMEasing.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/zmskeleton/ZMSkeleton.h"

namespace mw::game {
namespace {

using namespace GardenStylesheet::butterfly;

constexpr Milliseconds kCrossingTime = 5s;
constexpr Milliseconds kBobTime = 500ms;
constexpr Milliseconds kLandingTime = 500ms;

} // namespace

Butterfly::Butterfly(const zm::AnalyticsServices& services, const EnergyManager& energy, Params params)
    : ZMGameObject(services), services_(services), energy_(energy), params_(std::move(params)) {
    // Also called whenever the looping flight animation comes round, hence the look at collected_.
    // The end of the collecting animation, not of the landing flight, removes the butterfly.
    const auto onComplete = [this](zm::ZMSkeleton&, const TrackEntry&) {
        if (collected_)
            vanish();
    };
    skeleton_ = gameObject_insert(add<zm::ZMSkeleton>(
        services,
        zm::SkeletonConfig{
            .json = GardenStylesheet::kButterflySkeleton,
            .playOnStart = {{"butterfly_fly", true}},
            .customAttachmentConfigs = {.emitter = {{"particle_glitter", gardenEmitter("particle_glitter")}}},
            .animationStates = {{.onComplete = onComplete}}}));
    touchRect_ = addTouchRect(*this, Bounds::around({}, kTouchArea));
    setPosition(services.screen.screenRight + kTurnMargin, services.screen.centerY + kY);
}

void Butterfly::onStart() {
    whileAlive(touchRect_->onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchEvent::Phase::Began)
            pickup(CollectedBy::Tap);
        return false;
    }));
    crossScreen(-1);
    bob();
}

// Ends kTurnMargin beyond the edge, and only there does the next crossing mirror the drawing. The
// time is fixed, so the butterfly flies faster on a wider screen.
void Butterfly::crossScreen(double direction) {
    setXScale(-direction);
    transitionTo(
        *this,
        {.time = kCrossingTime,
         .x = services_.screen.centerX + direction * (services_.screen.screenWidth / 2 + kTurnMargin),
         .onComplete = [this, direction] { crossScreen(-direction); }},
        "movingButterflyX");
}

void Butterfly::bob() {
    // Each bob starts from the same base line, so the random heights never add up to a drift. y()
    // below reads this value.
    setY(services_.screen.centerY + kY);
    transitionTo(*this,
                 {.time = kBobTime,
                  .y = y() - services_.engine.random().integer(kLowestBob, kHighestBob),
                  .easing = zm::ZMEasing::loopEasing(easing::inOutSine),
                  .onComplete = [this] { bob(); }},
                 "movingButterflyY");
}

void Butterfly::pickup(CollectedBy how) {
    if (std::exchange(collected_, true))
        return;
    // Sent before onPickup, in which the garden resets the pending credits.
    services_.analytics.sendEventHit("Garden", "Collected Butterfly",
                                     how == CollectedBy::Tap ? "Tap" : "Automatic",
                                     energy_.getCurrentCredits(true));
    services_.audio.playSound(sounds::GardenButterflyCollect);
    // A butterfly that has already stopped skips the flight, but is still reported and still calls
    // onPickup.
    if (!gameObject_isDead()) {
        skeleton_->setAnimationByName("butterfly_collect");
        // Otherwise the crossing and the bobbing would go on moving x and y against the landing
        // flight.
        cancelAllTransitions();
        transitionTo(
            *this,
            {.time = kLandingTime, .x = params_.landing.x, .y = params_.landing.y, .easing = easing::outQuad},
            "butterflyCollect");
    }
    params_.onPickup();
}

// Undoes both of the garden's insertions, the one among its game objects and the one in the scene.
void Butterfly::vanish() {
    gameObject_removeSelf();
    gameObject_stop();
    removeSelf();
}

} // namespace mw::game
