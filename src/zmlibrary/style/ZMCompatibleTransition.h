/// Starts one description of an animation on an owner of either kind: one that files the engine's
/// transitions, as game objects do, or one that files the library's tweens.
#pragma once

#include "zmlibrary/core/ZMTransition.h"
#include "zmlibrary/core/ZMTransitionImproved.h"

namespace mw::zm {

/// What only a tween can do, such as masks, loops and curves, is left out.
inline void performTransition(ZMTransition& owner, Node& object, const TweenParams& params,
                              std::string_view id = {}) {
    owner.transitionTo(object,
                       {.time = params.time,
                        .delay = params.delay,
                        .x = params.x,
                        .y = params.y,
                        .xScale = params.xScale,
                        .yScale = params.yScale,
                        .rotation = params.rotation,
                        .alpha = params.alpha,
                        .width = params.width,
                        .height = params.height,
                        .easing = params.transition,
                        .delta = params.delta,
                        .onStart = params.onStart,
                        .onComplete = params.onComplete,
                        .onCancel = params.onCancel},
                       id);
}

inline void performTransition(ZMTweenControls& owner, ZMTransitionImproved& tweens, Node& object,
                              const TweenParams& params, std::string_view id = {}) {
    owner.startTransition(id, tweens.to(object, params));
}

} // namespace mw::zm
