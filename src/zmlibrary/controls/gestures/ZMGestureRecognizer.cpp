/*
 * Keeps the last event and the presumed gesture of each finger in `fingers_`, and reports a
 * gesture when they all match. `touchEventListener` adds a finger that begins within the area, and
 * on later events works out its gesture afresh from the whole travel since it touched down.
 * `analiseGestures` then compares the fingers. Agreement empties the map, so further movement of
 * the same fingers is ignored until another touch begins in the area.
 */
#include "zmlibrary/controls/gestures/ZMGestureRecognizer.h"

#include "engine/input/Input.h"
#include "zmlibrary/core/CoreServices.h"

namespace mw::zm {

ZMGestureRecognizer::ZMGestureRecognizer(const CoreServices& services, Node& group, Node& parentGroup,
                                         Params params)
    : input_(services.engine.input()), group_(weakNode(group)), parentGroup_(weakNode(parentGroup)),
      params_(std::move(params)) {}

void ZMGestureRecognizer::start() {
    input_.setMultitouch(true);
    // Fingers left from an earlier run would otherwise have to agree as well, though their lifting
    // may never be heard.
    fingers_.clear();
    if (const auto parentGroup = parentGroup_.lock())
        listening_ = parentGroup->onTouch([this](const TouchEvent& event) {
            touchEventListener(event);
            return true;
        });
}

void ZMGestureRecognizer::stop(bool keepMultiTouchEnabled) {
    listening_.reset();
    if (const auto parentGroup = parentGroup_.lock())
        input_.releaseFocus(*parentGroup);
    if (!keepMultiTouchEnabled)
        input_.setMultitouch(false);
}

void ZMGestureRecognizer::touchEventListener(const TouchEvent& event) {
    if (event.phase == TouchEvent::Phase::Began) {
        input_.setFocus(*event.target, event.id);
        if (isInArea(event.position))
            fingers_[event.id] = {event};
    } else if (!fingers_.empty()) {
        const Vec2 travel = event.position - event.start;
        // A lifted finger is judged as a tap and no longer as a swipe, so a swipe has to be agreed
        // on before the first finger leaves.
        fingers_[event.id] = {event, event.isOver() ? tapOf(travel) : swipeOf(travel)};
        analiseGestures();
    }
}

bool ZMGestureRecognizer::isInArea(Vec2 point) const {
    const auto group = group_.lock();
    // A group that is gone or has no box contains no point, so no gesture can begin.
    const std::optional<Bounds> area = group ? group->box() : std::nullopt;
    return area && area->contains(group->contentToLocal(point));
}

std::optional<Gesture> ZMGestureRecognizer::swipeOf(Vec2 travel) const {
    // The test for above 0 matters when the least distance is 0: a finger at rest would otherwise
    // reach both left and right.
    const auto reaches = [](double distance, double least) { return distance > 0 && distance >= least; };
    const bool right = reaches(travel.x, params_.minHorizontalDeltaForSwipe);
    const bool left = reaches(-travel.x, params_.minHorizontalDeltaForSwipe);
    const bool down = reaches(travel.y, params_.minVerticaDeltaForSwipe);
    const bool up = reaches(-travel.y, params_.minVerticaDeltaForSwipe);
    const bool level = std::abs(travel.y) <= params_.verticalLimitForHorizontalSwipe;
    const bool upright = std::abs(travel.x) <= params_.horizontalLimitForVerticalSwipe;

    using enum Gesture;
    // The first match wins. With the defaults, (40, 10) is SwipeRight and (40, 35) is
    // SwipeBottomRight, while (40, 25) is too steep for the one and too flat for the other and
    // gives nothing yet.
    for (const auto& [matches, gesture] : {std::pair{right && level, SwipeRight},
                                           {right && down, SwipeBottomRight},
                                           {right && up, SwipeUpperRight},
                                           {left && down, SwipeBottomLeft},
                                           {left && up, SwipeUpperLeft},
                                           {left && level, SwipeLeft},
                                           {down && upright, SwipeDown},
                                           {up && upright, SwipeUp}})
        if (matches)
            return gesture;
    return std::nullopt;
}

std::optional<Gesture> ZMGestureRecognizer::tapOf(Vec2 travel) const {
    // Each axis is measured alone, so (8, 8) is a tap under a limit of 10 although the distance is
    // about 11.3.
    if (std::max(std::abs(travel.x), std::abs(travel.y)) > params_.deltaLimitForTap)
        return std::nullopt;
    return Gesture::Tap;
}

void ZMGestureRecognizer::analiseGestures() {
    // The caller has just stored a finger, so there is a first one. The gesture is copied because
    // the map may be cleared before it is used.
    const std::optional<Gesture> gesture = fingers_.begin()->second.gesture;
    bool agreed = gesture.has_value();
    bool allLifted = true;
    Touches touches;
    for (const auto& [id, finger] : fingers_) {
        agreed = agreed && finger.gesture == gesture;
        allLifted = allLifted && finger.last.isOver();
        touches[id] = finger.last;
    }
    // Fingers that have all lifted without agreeing are dropped here, and nothing is reported.
    if (agreed || allLifted)
        fingers_.clear();
    // Callback and touches are local copies and the map is already cleared, so no member is needed
    // once the callback has destroyed the recogniser.
    if (const auto callback = params_.callback; agreed && callback)
        callback(*gesture, touches);
}

} // namespace mw::zm
