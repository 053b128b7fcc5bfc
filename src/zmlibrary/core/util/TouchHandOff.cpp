/*
 * Redirects touches by dispatching events to nodes directly. A wrapped listener tests each event,
 * and once a move strays too far the old target gets a cancellation and the scroll area gets the
 * move.
 */
#include "zmlibrary/core/util/TouchHandOff.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "zmlibrary/core/CoreServices.h"

namespace mw::zm {
namespace {

constexpr double kScrollThreshold = 8;

} // namespace

bool isOutOfBoundsForScroll(const TouchEvent& event) {
    // The larger axis decides, not the diagonal: a move of (6, 6) stays in bounds, while (0, -8)
    // is out.
    const Vec2 way = event.position - event.start;
    return event.phase == TouchEvent::Phase::Moved &&
           std::max(std::abs(way.x), std::abs(way.y)) >= kScrollThreshold;
}

bool delegateTouchToNewTarget(const TouchEvent& event, Node& newTarget) {
    // The old target is cancelled before the new one hears of the touch; with no target the answer
    // is false.
    const bool handled =
        event.target && event.target->dispatch(event.withPhase(TouchEvent::Phase::Cancelled));
    newTarget.dispatch(event);
    return handled;
}

TouchListener newTouchEventListenerForScrollListObjects(Node& scrollTarget, TouchListener listener) {
    // Held weakly, so once the scroll area is gone the touches go to the object's own listener.
    return [target = weakNode(scrollTarget), listener = std::move(listener)](const TouchEvent& event) {
        const auto scrollArea = target.lock();
        return scrollArea && isOutOfBoundsForScroll(event) ? delegateTouchToNewTarget(event, *scrollArea)
                                                           : listener(event);
    };
}

void depressButton(const CoreServices& services, const std::vector<Node*>& buttons, TouchEvent::Phase phase) {
    services.engine.console().print(
        "WARNING : ZMUtil : depressButton - depressButton is deprecated, use button:loseFocus() instead");
    for (Node* button : buttons) {
        const Vec2 farBelow{0, button->contentBounds().yMax + services.screen.screenHeight};
        button->dispatch(TouchEvent{.phase = phase, .position = farBelow});
        services.engine.input().releaseFocus(*button);
    }
}

} // namespace mw::zm
