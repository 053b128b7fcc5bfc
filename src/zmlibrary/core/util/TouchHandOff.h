/// Taking a touch away from the object that has it, as when a press on a list turns out to be a scroll.
#pragma once

#include "base/Signal.h"
#include "engine/input/InputEvents.h"

namespace mw::zm {

struct CoreServices;

using TouchListener = Handlers<TouchEvent>::Listener;

/// A move that has gone 8 units or more from its start, on either axis.
[[nodiscard]] bool isOutOfBoundsForScroll(const TouchEvent& event);

/// Cancels the touch for its target, then gives it as it is to `newTarget`, which sees no beginning.
/// Answers as the old target did.
bool delegateTouchToNewTarget(const TouchEvent& event, Node& newTarget);

/// Wraps the listener of an object in a list, so that a touch which strays goes to the list's scroll area.
[[nodiscard]] TouchListener newTouchEventListenerForScrollListObjects(Node& scrollTarget,
                                                                      TouchListener listener);

/// Makes buttons let go of a touch by moving it far below them. Their own loseFocus() is the better way.
void depressButton(const CoreServices& services, const std::vector<Node*>& buttons,
                   TouchEvent::Phase phase = TouchEvent::Phase::Moved);

} // namespace mw::zm
