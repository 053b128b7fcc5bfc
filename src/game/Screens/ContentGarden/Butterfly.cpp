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

Butterfly::Butterfly(const GameServices& game, Params params)
    : ZMGameObject(game), game_(game), params_(std::move(params)) {
    const auto onComplete = [this](zm::ZMSkeleton&, const TrackEntry&) {
        if (collected_)
            vanish();
    };
    skeleton_ = gameObject_insert(add<zm::ZMSkeleton>(
        game,
        zm::SkeletonConfig{
            .json = GardenStylesheet::kButterflySkeleton,
            .playOnStart = {{"butterfly_fly", true}},
            .customAttachmentConfigs = {.emitter = {{"particle_glitter", gardenEmitter("particle_glitter")}}},
            .animationStates = {{.onComplete = onComplete}}}));
    touchRect_ = addTouchRect(*this, Bounds::around({}, kTouchArea));
    setPosition(game.screen.screenRight + kTurnMargin, game.screen.centerY + kY);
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

void Butterfly::crossScreen(double direction) {
    setXScale(-direction);
    transitionTo(*this,
                 {.time = kCrossingTime,
                  .x = game_.screen.centerX + direction * (game_.screen.screenWidth / 2 + kTurnMargin),
                  .onComplete = [this, direction] { crossScreen(-direction); }},
                 "movingButterflyX");
}

void Butterfly::bob() {
    setY(game_.screen.centerY + kY);
    transitionTo(*this,
                 {.time = kBobTime,
                  .y = y() - game_.engine.random().integer(kLowestBob, kHighestBob),
                  .easing = zm::ZMEasing::loopEasing(easing::inOutSine),
                  .onComplete = [this] { bob(); }},
                 "movingButterflyY");
}

void Butterfly::pickup(CollectedBy how) {
    if (std::exchange(collected_, true))
        return;
    game_.analytics.sendEventHit("Garden", "Collected Butterfly",
                                 how == CollectedBy::Tap ? "Tap" : "Automatic",
                                 game_.energy.getCurrentCredits(true));
    game_.audio.playSound(sounds::GardenButterflyCollect);
    if (!gameObject_isDead()) {
        skeleton_->setAnimationByName("butterfly_collect");
        cancelAllTransitions();
        transitionTo(
            *this,
            {.time = kLandingTime, .x = params_.landing.x, .y = params_.landing.y, .easing = easing::outQuad},
            "butterflyCollect");
    }
    params_.onPickup();
}

void Butterfly::vanish() {
    gameObject_removeSelf();
    gameObject_stop();
    removeSelf();
}

} // namespace mw::game
