#pragma once

#include "base/Signal.h"
#include "engine/input/InputEvents.h"
#include "engine/input/Sensors.h"

#include <map>
#include <optional>

namespace mw {

class EventBus;
class Scene;

/// Carries touches and keys to their listeners.
///
/// Without focus, every phase of a touch is hit-tested from the top: a node's listeners hear it, then its
/// ancestors', then those of the nodes below, until one answers true. The global listeners come last.
class Input {
public:
    Input(Scene& scene, EventBus& events);

    /// Hear what no node has claimed.
    Subscription onTouch(Handlers<TouchEvent>::Listener listener) {
        return touchListeners_.connect(std::move(listener));
    }
    Subscription onTap(Handlers<TapEvent>::Listener listener) {
        return tapListeners_.connect(std::move(listener));
    }
    Subscription onKey(Handlers<KeyEvent>::Listener listener) {
        return keyListeners_.connect(std::move(listener));
    }
    /// Takes keys before `onKey`, for a dialog or an input field. The newest grab is asked first, and one
    /// that answers true keeps the key from everybody else.
    Subscription grabKeys(Handlers<KeyEvent>::Listener listener) {
        return keyGrabs_.connect(std::move(listener));
    }

    /// Sends one touch, or all of them, straight to `node`. The focus of one touch ends with that touch;
    /// any focus ends when its node is removed.
    void setFocus(Node& node, std::optional<int> touchId = {});
    /// Of one touch, or of all and each.
    void clearFocus(std::optional<int> touchId = {});
    /// Drops whatever focus `node` has and leaves other nodes theirs.
    void releaseFocus(const Node& node);
    /// The node that a touch would be sent to, or null.
    [[nodiscard]] Node* focus(std::optional<int> touchId = {}) const;

    /// While it is off, as it is at first, a second finger is ignored.
    void setMultitouch(bool enabled) { multitouch_ = enabled; }
    [[nodiscard]] bool multitouch() const { return multitouch_; }
    /// Whether this touch has begun and is not over, whoever has its focus.
    [[nodiscard]] bool isDown(int touchId) const { return fingers_.contains(touchId); }

    [[nodiscard]] Sensors& sensors() { return sensors_; }

    // The host feeds these.
    void touch(TouchEvent::Phase phase, Vec2 position, int id = 1);
    void cancelTouches();
    void wheel(Vec2 position, Vec2 notches);
    bool key(const KeyEvent& event);

private:
    struct Finger {
        Vec2 start;
        Vec2 last;
        bool strayed = false;
    };
    struct Tap {
        Vec2 position;
        Milliseconds time{};
        int count = 0;
    };

    void deliver(const TouchEvent& event);
    void tap(Vec2 position);

    Scene& scene_;
    EventBus& events_;
    Handlers<TouchEvent> touchListeners_;
    Handlers<TapEvent> tapListeners_;
    Handlers<KeyEvent> keyListeners_;
    Handlers<KeyEvent> keyGrabs_;
    std::map<int, Finger> fingers_;
    std::map<std::optional<int>, std::weak_ptr<Node>> focus_;
    Tap lastTap_;
    Milliseconds now_{};
    Subscription clock_;
    Sensors sensors_{events_};
    bool multitouch_ = false;
};

} // namespace mw
