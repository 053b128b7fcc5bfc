/// The two unseen rectangles that cover a map scroll's window, one beneath the map and one above it.
#pragma once

#include "engine/scene/Shapes.h"

#include <map>

namespace mw {
class Input;
}

namespace mw::zm {

/// Reads drags, flicks and pinches from the touches that no item of the map has claimed.
class MapHitArea final : public Rect {
public:
    struct Actions {
        /// A finger has come down.
        std::function<void()> onGrab;
        std::function<void(Vec2 distance)> onDrag;
        /// In units a millisecond.
        std::function<void(Vec2 speed)> onFlick;
        std::function<void(double factor)> onPinch;
    };

    MapHitArea(Input& input, const Bounds& window, Actions actions);

    /// Turning it off lets go of the fingers that are down.
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return listening_.active(); }

    [[nodiscard]] std::size_t numTouches() const { return touches_.size(); }
    void forgetTouches();

private:
    void begin(const TouchEvent& event);
    void move(const TouchEvent& event);
    void end(const TouchEvent& event);
    void checkPinch();

    Input& input_;
    Actions actions_;
    Subscription listening_;
    /// Where each finger was last.
    std::map<int, Vec2> touches_;
    std::optional<TouchEvent> flickStart_;
    /// The squared distance of the fingers at the last step of a pinch.
    std::optional<double> referenceDistance_;
};

/// Lets a single touch through to the items of the map while its movement still pans, and takes both
/// fingers away from them for a pinch.
class MapOverlay final : public Rect {
public:
    /// The hit area must outlive it.
    MapOverlay(Input& input, const Bounds& window, MapHitArea& hitArea);

    void forgetTouches() { touches_.clear(); }

private:
    bool handle(const TouchEvent& event);
    void handOverFirstTouch();
    [[nodiscard]] bool isInEdgeZone(Vec2 point) const;

    Input& input_;
    MapHitArea& hitArea_;
    /// The first event of each finger that it counts.
    std::map<int, TouchEvent> touches_;
};

} // namespace mw::zm
