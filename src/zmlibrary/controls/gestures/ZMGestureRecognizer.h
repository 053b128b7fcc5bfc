/// Recognises taps and swipes in eight directions, made with one finger or with several at once.
#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace mw {
class Input;
}

namespace mw::zm {

struct CoreServices;

enum class Gesture {
    Tap,
    SwipeLeft,
    SwipeRight,
    SwipeUp,
    SwipeDown,
    SwipeUpperLeft,
    SwipeUpperRight,
    SwipeBottomLeft,
    SwipeBottomRight
};

/// A gesture is reported once all its fingers agree: a swipe while they still move, a tap when the last one
/// lifts. While it is started, the recogniser claims every touch that reaches `parentGroup`.
class ZMGestureRecognizer {
public:
    /// The last event of each finger, by its id.
    using Touches = std::map<int, TouchEvent>;

    struct Params {
        /// Gets as many touches as fingers took part. It may stop or destroy the recogniser.
        std::function<void(Gesture, const Touches&)> callback;
        double minHorizontalDeltaForSwipe = 30;
        double verticalLimitForHorizontalSwipe = 20;
        double minVerticaDeltaForSwipe = 30;
        double horizontalLimitForVerticalSwipe = 20;
        /// The most that a tap may travel along each axis.
        double deltaLimitForTap = 10;
    };

    /// It listens on `parentGroup`, and a gesture must begin within the box of `group`.
    ZMGestureRecognizer(const CoreServices& services, Node& group, Node& parentGroup, Params params);
    ZMGestureRecognizer(const ZMGestureRecognizer&) = delete;
    ZMGestureRecognizer& operator=(const ZMGestureRecognizer&) = delete;

    /// Turns multitouch on.
    void start();
    void stop(bool keepMultiTouchEnabled = false);

private:
    struct Finger {
        TouchEvent last;
        std::optional<Gesture> gesture;
    };

    void touchEventListener(const TouchEvent& event);
    [[nodiscard]] bool isInArea(Vec2 point) const;
    [[nodiscard]] std::optional<Gesture> swipeOf(Vec2 travel) const;
    [[nodiscard]] std::optional<Gesture> tapOf(Vec2 travel) const;
    void analiseGestures();

    Input& input_;
    std::weak_ptr<Node> group_;
    std::weak_ptr<Node> parentGroup_;
    Params params_;
    Subscription listening_;
    /// Empty while no gesture is being recognised.
    std::map<int, Finger> fingers_;
};

} // namespace mw::zm
