/*
 * Turns the touches on a group into one steering point and sends its progress over the engine's
 * event bus. onTouch sorts a touch into press, report or lift, which share the list of fingers
 * that are down. The newest finger steers, and the moves of older ones are dropped.
 */
#include "zmlibrary/controls/input/ZMTouchControl.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/system/EventBus.h"

namespace mw::zm {

void ZMTouchControl::activate() {
    if (const auto group = group_.lock())
        listening_ = group->onTouch([this](const TouchEvent& event) {
            onTouch(event);
            return true;
        });
}

void ZMTouchControl::deactivate() {
    listening_.reset();
    releaseFocus();
    touches_.clear();
    engine_.events().dispatch(TouchControlEvent{TouchEvent::Phase::Ended, position_});
}

void ZMTouchControl::onTouch(const TouchEvent& event) {
    if (event.phase == TouchEvent::Phase::Began)
        press(event);
    else if (event.isOver())
        lift(event);
    else if (isActive(event.id))
        report(event);
}

void ZMTouchControl::press(const TouchEvent& event) {
    touches_.push_back(event);
    position_ = event.position;
    if (touches_.size() > 1)
        return;
    engine_.input().setFocus(*event.target);
    report(event);
}

void ZMTouchControl::lift(const TouchEvent& event) {
    // Asked before the erase, since isActive looks at the last entry, which may be the one about
    // to go.
    const bool wasActive = isActive(event.id);
    std::erase_if(touches_, [&](const TouchEvent& touch) { return touch.id == event.id; });
    if (touches_.empty()) {
        releaseFocus();
        report(event);
    } else if (wasActive) {
        // The next newest finger takes over from where it landed, as touches_ keeps beginnings and
        // not moves. No event marks the change.
        position_ = touches_.back().position;
    }
}

void ZMTouchControl::report(const TouchEvent& event) {
    position_ = event.position;
    engine_.events().dispatch(TouchControlEvent{event.phase, position_});
}

void ZMTouchControl::releaseFocus() {
    if (const auto group = group_.lock())
        engine_.input().releaseFocus(*group);
}

} // namespace mw::zm
