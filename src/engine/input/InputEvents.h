/// What the player does. Positions are in content units.
#pragma once

#include "base/Geometry.h"
#include "base/Time.h"

#include <string>

namespace mw {

class Node;

struct TouchEvent {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    /// Tells fingers apart; the same from a touch's beginning to its end.
    int id = 0;
    Vec2 position;
    Vec2 start;
    Milliseconds time{};
    /// The node whose listener is being called; null for a global listener.
    Node* target = nullptr;

    [[nodiscard]] bool isOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
    [[nodiscard]] TouchEvent withPhase(Phase other) const {
        TouchEvent copy = *this;
        copy.phase = other;
        return copy;
    }
};

/// Follows a touch that ended close to where it began.
struct TapEvent {
    Vec2 position;
    /// 2 for the second of two quick taps, and so on.
    int numTaps = 1;
    Node* target = nullptr;
};

struct WheelEvent {
    Vec2 position;
    /// In notches; y is positive when the wheel is rolled towards the player, asking for what lies below.
    Vec2 notches;
    Node* target = nullptr;
};

struct KeyEvent {
    enum class Phase { Down, Up };

    /// "back" for the back key, otherwise the key's name in lower case: "return", "backspace", "left", "a".
    std::string keyName;
    Phase phase = Phase::Down;
};

/// Characters typed on the keyboard; sent on the event bus.
struct TypedTextEvent {
    std::string text;
};

} // namespace mw
