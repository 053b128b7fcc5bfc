/*
 * Swaps a two-state button to its disabled look and slides a masked fill over it for the length of
 * the delay, then swaps back when the tween ends. No flag holds the state: the visibility of the
 * fill group is the state, so the look and the answer of `isEnabled` change together in `show`.
 */
#include "zmlibrary/controls/timed/ZMTimedButton.h"

#include "engine/render/Textures.h"
#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

/// Under one id, so that a fill left over from before a `restore` can't cut the next cooling-off short.
constexpr std::string_view kFillTransition = "kFillTransition";

} // namespace

ZMTimedButton::ZMTimedButton(const StyleServices& services, const Params& params)
    : TweenedGroup(services.tweens),
      button_(insert(newStateButton(
          services, {.states = {{params.enabledButtonParams, true}, {params.disabledButtonParams, false}}}))),
      fillGroup_(add<Group>()), fill_(fillGroup_->insert(services.style.newImage(params.fillImage))),
      travel_(Travel::slidingIn(fill_->size(), params.orientation, params.fillInitialOffset,
                                params.fillFinalOffset)),
      delayTime_(params.delayTime) {
    fillGroup_->setMask(*services.engine.textures().loadMask(params.fillMask));
    fillGroup_->setPosition(params.fillOffset);
    show(true);
}

void ZMTimedButton::delay() {
    if (!isEnabled())
        return;
    show(false);
    // The tween starts from wherever the fill is, and an earlier run leaves it at the full end, so
    // it goes back first.
    fill_->setPosition(travel_.empty);
    tween(*fill_,
          {.time = delayTime_, .x = travel_.full.x, .y = travel_.full.y, .onComplete = [this] { restore(); }},
          kFillTransition);
}

void ZMTimedButton::show(bool enabled) {
    button_->setState(enabled);
    fillGroup_->setVisible(!enabled);
}

} // namespace mw::zm
