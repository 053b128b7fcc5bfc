/*
 * Plays the payment for a decision as a chain of transitions in which the end of one starts the
 * next: grow in place, fly to the option, shrink and leave. `fly` sets off the whole chain and is
 * meant to be called once.
 */
#include "game/Screens/ContentEntry/EnergyButterfly.h"

#include "game/Screens/ContentEntry/ContentEntryStylesheet.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {

namespace styles = ContentEntryStylesheet;

EnergyButterfly::EnergyButterfly(const zm::CoreServices& core, const zm::ZMStyle& style, zm::ZMAudio& audio,
                                 Vec2 from)
    : ZMGameObject(core), audio_(audio) {
    // The same picture twice: a translucent one below and an additive one above it, which
    // brightens what it covers.
    insert(style.newImage(styles::kButterfly))->setAlpha(styles::kButterflyAlpha);
    insert(style.newImage(styles::kButterfly))->setBlend(Blend::Add);
    setPosition(from);
    setScale(styles::kVanished);
}

void EnergyButterfly::fly(std::function<Vec2()> destination, std::function<void()> onArrival) {
    const auto land = [this, onArrival = std::move(onArrival)] {
        audio_.playSound(sounds::UseEnergy);
        // The shrinking only starts here, so `onArrival` runs about 1000 ms after `fly` (400
        // growing, 600 flying), while the butterfly still has 300 ms to live.
        scaleTo(styles::kVanished, 300ms, easing::inOutQuad, [this] { removeSelf(); });
        onArrival();
    };
    scaleTo(styles::kButterflyScale, 400ms, easing::outBack,
            [this, land, destination = std::move(destination)] {
                const Vec2 to = destination();
                transitionTo(
                    *this,
                    {.time = 600ms, .x = to.x, .y = to.y, .easing = easing::inOutQuart, .onComplete = land});
            });
}

void EnergyButterfly::scaleTo(double scale, Milliseconds time, Easing easing, std::function<void()> then) {
    transitionTo(*this, {.time = time,
                         .xScale = scale,
                         .yScale = scale,
                         .easing = std::move(easing),
                         .onComplete = std::move(then)});
}

} // namespace mw::game
