/*
 * Turns raw touches into drags, flicks and pinch steps for a map scroll. MapHitArea keeps the last
 * position of each finger and reports through its Actions: one finger drags, two or more pinch,
 * and a quick release flicks. MapOverlay passes touches on to the hit area with dispatch, so that
 * a touch that began on an item can still pan, and a second finger takes the first away from that
 * item.
 */
#include "zmlibrary/controls/maps/MapTouchAreas.h"

#include "engine/input/Input.h"

namespace mw::zm {
namespace {

using Phase = TouchEvent::Phase;

constexpr Milliseconds kFlickTimeLimit = 250ms;
/// By how much the squared distance of the fingers must change for a step of the zoom.
constexpr double kZoomSensitivity = 1.1;
constexpr double kZoomInStep = 1.05;
constexpr double kZoomOutStep = 2 - kZoomInStep;
constexpr double kEdgeZone = 5;

} // namespace

MapHitArea::MapHitArea(Input& input, const Bounds& window, Actions actions)
    : Rect(window), input_(input), actions_(std::move(actions)) {
    setVisible(false);
    setHitTestable(true);
    setEnabled(true);
}

void MapHitArea::setEnabled(bool enabled) {
    if (!enabled) {
        listening_.reset();
        forgetTouches();
        return;
    }
    // A move by an unknown finger counts as a beginning, since MapOverlay forwards moves of
    // touches whose start went to an item. It only sets the position from which the next move is
    // measured.
    listening_ = onTouch([this](const TouchEvent& event) {
        if (event.isOver())
            end(event);
        else if (event.phase == Phase::Moved && touches_.contains(event.id))
            move(event);
        else
            begin(event);
        return true;
    });
}

void MapHitArea::forgetTouches() {
    touches_.clear();
    flickStart_.reset();
    input_.releaseFocus(*this);
}

void MapHitArea::begin(const TouchEvent& event) {
    // An item may have taken a finger's focus, and with it the news that the finger has lifted.
    std::erase_if(touches_, [this](const auto& touch) { return !input_.isDown(touch.first); });
    touches_[event.id] = event.position;
    flickStart_ = event;
    referenceDistance_.reset();
    input_.setFocus(*this, event.id);
    actions_.onGrab();
}

void MapHitArea::move(const TouchEvent& event) {
    // Stored during a pinch as well, so that the finger that remains afterwards drags on without a
    // jump.
    const Vec2 last = std::exchange(touches_[event.id], event.position);
    if (touches_.size() > 1)
        return checkPinch();
    flickStart_ = flickStart_.value_or(event);
    actions_.onDrag(event.position - last);
}

void MapHitArea::end(const TouchEvent& event) {
    if (touches_.erase(event.id) == 0)
        return;
    referenceDistance_.reset();
    // Taken at each lift, so that a finger left over from a pinch gets a new start with its next
    // move. Only the last finger to lift can flick: 50 units in 100 ms give a speed of 0.5.
    const std::optional<TouchEvent> start = std::exchange(flickStart_, {});
    if (!start || !touches_.empty() || event.phase != Phase::Ended)
        return;
    const Milliseconds time = event.time - start->time;
    if (time > 0ms && time < kFlickTimeLimit)
        actions_.onFlick((event.position - start->position) / time.count());
}

void MapHitArea::checkPinch() {
    const Vec2 apart = touches_.begin()->second - std::next(touches_.begin())->second;
    const double distance = apart.x * apart.x + apart.y * apart.y;
    // The first call only sets the reference. From 100 apart (10000 squared), a step in needs more
    // than 11000, about 104.9 apart, and a step out less than about 9091, about 95.3 apart. In
    // between the reference stays, so that slow movement adds up.
    if (referenceDistance_) {
        if (*referenceDistance_ * kZoomSensitivity < distance)
            actions_.onPinch(kZoomInStep);
        else if (distance * kZoomSensitivity < *referenceDistance_)
            actions_.onPinch(kZoomOutStep);
        else
            return;
    }
    referenceDistance_ = distance;
}

MapOverlay::MapOverlay(Input& input, const Bounds& window, MapHitArea& hitArea)
    : Rect(window), input_(input), hitArea_(hitArea) {
    setVisible(false);
    setHitTestable(true);
    onTouch([this](const TouchEvent& event) { return handle(event); }).detach();
}

bool MapOverlay::handle(const TouchEvent& event) {
    // The end of a touch goes to whoever has its focus, so the overlay asks which fingers are still down.
    const bool begins = event.phase == Phase::Began;
    std::erase_if(touches_, [&](const auto& touch) {
        // A finger that begins anew is dropped first, or its own old entry would pass for a second
        // finger.
        return !input_.isDown(touch.first) || (begins && touch.first == event.id);
    });
    if (event.isOver())
        return false;

    if (touches_.size() > 1 || (begins && !touches_.empty())) {
        if (hitArea_.numTouches() == 0 && hitArea_.isEnabled())
            handOverFirstTouch();
        touches_.try_emplace(event.id, event);
        hitArea_.dispatch(event);
        return true;
    }
    if (!begins && isInEdgeZone(event.position)) {
        touches_.erase(event.id);
        return false;
    }
    if (touches_.empty())
        touches_.emplace(event.id, event);
    // A lone finger's beginning isn't forwarded: the false below lets it through to the nodes
    // beneath.
    if (!begins)
        hitArea_.dispatch(event);
    return false;
}

void MapOverlay::handOverFirstTouch() {
    const TouchEvent first = touches_.begin()->second;
    // An item that holds this finger would otherwise stay pressed for good.
    if (Node* const holder = input_.focus(first.id))
        holder->dispatch(first.withPhase(Phase::Cancelled));
    hitArea_.dispatch(first);
}

bool MapOverlay::isInEdgeZone(Vec2 point) const {
    const Bounds area = boundsInParent();
    // Points outside the window give a negative distance and so count as well.
    return std::min({point.x - area.xMin, area.xMax - point.x, point.y - area.yMin, area.yMax - point.y}) <=
           kEdgeZone;
}

} // namespace mw::zm
