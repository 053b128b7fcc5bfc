#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace mw {
class Engine;
}

namespace mw::zm {

/// Sent on the event bus. All fingers together make one touch: it begins with the first, moves with the
/// newest and ends with the last.
struct TouchControlEvent {
    TouchEvent::Phase phase = TouchEvent::Phase::Began;
    /// Absent only in the end that is made up for a control which was never touched.
    std::optional<Vec2> position;
};

/// Steers a point with one finger at a time, claiming every touch on its group.
class ZMTouchControl {
public:
    /// Not yet listening.
    ZMTouchControl(Engine& engine, Node& group) : engine_(engine), group_(weakNode(group)) {}
    ZMTouchControl(const ZMTouchControl&) = delete;
    ZMTouchControl& operator=(const ZMTouchControl&) = delete;
    ~ZMTouchControl() { releaseFocus(); }

    void activate();
    /// Reports an end at the last position, whether or not a finger is down.
    void deactivate();
    void initialize() { position_.reset(); }
    /// A finger has no zero point; this is here so that a game can steer with this control or by tilt alike.
    void calibrate() {}

    [[nodiscard]] const std::optional<Vec2>& position() const { return position_; }

private:
    void onTouch(const TouchEvent& event);
    void press(const TouchEvent& event);
    void lift(const TouchEvent& event);
    void report(const TouchEvent& event);
    void releaseFocus();
    [[nodiscard]] bool isActive(int touchId) const {
        return !touches_.empty() && touches_.back().id == touchId;
    }

    Engine& engine_;
    std::weak_ptr<Node> group_;
    /// The beginning of each touch that is down, oldest first.
    std::vector<TouchEvent> touches_;
    std::optional<Vec2> position_;
    Subscription listening_;
};

} // namespace mw::zm
