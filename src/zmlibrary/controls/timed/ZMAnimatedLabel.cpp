/*
 * Builds a text, with an optional shadow inserted before it, and tweens the whole group upwards,
 * larger and to transparent. The end of the tween and stop both lead to finish, which gives out
 * the callback once.
 */
#include "zmlibrary/controls/timed/ZMAnimatedLabel.h"

#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

constexpr Milliseconds kPlayTime = 500ms;
constexpr double kRise = 20;
constexpr double kFinalScale = 1.2;

} // namespace

ZMAnimatedLabel::ZMAnimatedLabel(const StyleServices& services, const Params& params)
    : TweenedGroup(services.tweens) {
    if (params.shadowStyle)
        insert(services.style.newText({.style = *params.shadowStyle, .label = params.label}))
            ->setPosition(params.shadowOffset);
    insert(services.style.newText({.style = params.defaultStyle, .label = params.label}));
    setPosition(params.x.value_or(services.screen.centerX), params.y.value_or(services.screen.centerY));
}

// The rise is relative, the scale is not: a play from y 100 ends at 80 and a second one at 60,
// still at scale 1.2. A new play replaces a pending callback without calling it.
void ZMAnimatedLabel::play(std::function<void()> callback) {
    callback_ = std::move(callback);
    tween(*this, {.time = kPlayTime,
                  .y = y() - kRise,
                  .xScale = kFinalScale,
                  .yScale = kFinalScale,
                  .alpha = 0,
                  .transition = easing::inQuad,
                  .onComplete = [this] { finish(); }});
}

void ZMAnimatedLabel::stop() {
    TweenedGroup::stop();
    finish();
}

void ZMAnimatedLabel::finish() {
    // Emptied before the call, so that a callback may start another play and its new callback is
    // kept.
    if (const auto callback = std::exchange(callback_, nullptr))
        callback();
}

} // namespace mw::zm
