#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace mw {
class Input;
}

namespace mw::zm {

enum class SwipeDirection { Left, Right, Up, Down };

/// The touch event that completed the swipe.
struct SwipeEvent : TouchEvent {
    SwipeDirection direction = SwipeDirection::Left;
};

struct SwipeParams {
    /// Units a second, over the whole touch, at which lifting the finger makes a swipe.
    double speedSensitivity = 100;
    /// A finger that gets further than this from its start makes a swipe without being lifted.
    std::optional<double> xLimit;
    std::optional<double> yLimit;
};

/// Recognises swipes on nodes, without claiming their touches. A touch swipes once, though perhaps along
/// both axes, the horizontal one first.
class ZMSwipe {
public:
    explicit ZMSwipe(Input& input) : input_(input) {}

    /// Answers the node's swipes. A node that is already listened to keeps its parameters.
    Signal<const SwipeEvent&>& addSwipeEventListener(Node& object, const SwipeParams& params = {});
    void removeSwipeEventListener(const Node& object);

private:
    class Recogniser;

    Input& input_;
    std::vector<std::shared_ptr<Recogniser>> recognisers_;
};

} // namespace mw::zm
