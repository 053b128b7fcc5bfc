/// Questions about a node's own listeners. `Event` is `TouchEvent`, `TapEvent` or `WheelEvent`.
#pragma once

#include "engine/scene/Node.h"

namespace mw::zm {

template <class Event>
[[nodiscard]] bool hasListenerForEvent(const Node& node) {
    return !node.listeners<Event>().empty();
}

/// A listener is known by the subscription that adding it gave.
template <class Event>
[[nodiscard]] bool isListenerOnObject(const Node& node, const Subscription& listener) {
    return node.listeners<Event>().contains(listener);
}

/// Copies of them, oldest first.
template <class Event>
[[nodiscard]] std::vector<typename Handlers<Event>::Listener> getListenersForEvent(const Node& node) {
    std::vector<typename Handlers<Event>::Listener> listeners;
    node.listeners<Event>().forEach([&](const auto& listener) { listeners.push_back(listener); });
    return listeners;
}

} // namespace mw::zm
