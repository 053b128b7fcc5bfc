/*
 * Recognises swipes along either axis, with one recogniser for each node. A recogniser follows its
 * node's touches and finds a swipe while the finger moves, by distance, or when it lifts, by
 * average speed. It then emits through its own signal, which `addSwipeEventListener` hands to the
 * caller.
 */
#include "zmlibrary/controls/input/ZMSwipe.h"

#include "engine/input/Input.h"

namespace mw::zm {

// Has to be owned by a `std::shared_ptr`, or `shared_from_this` throws at the first touch.
class ZMSwipe::Recogniser : public std::enable_shared_from_this<Recogniser> {
public:
    Recogniser(Input& input, Node& object, const SwipeParams& params)
        : input_(input), object_(weakNode(object)), params_(params),
          touches_(object.onTouch([this](const TouchEvent& event) {
              // Whoever hears the swipe may remove this recogniser.
              shared_from_this()->touch(event);
              return false;
          })) {}

    /// Null once it is removed.
    [[nodiscard]] const Node* object() const { return object_.lock().get(); }

    Signal<const SwipeEvent&> swipes;

private:
    void touch(const TouchEvent& event) {
        if (event.phase == TouchEvent::Phase::Began) {
            input_.setFocus(*event.target, event.id);
            startTime_ = event.time;
            hasSwiped_ = false;
        } else if (!hasSwiped_ && event.phase == TouchEvent::Phase::Moved) {
            move(event);
        } else if (!hasSwiped_ && event.phase == TouchEvent::Phase::Ended) {
            lift(event);
        }
    }

    void move(const TouchEvent& event) {
        // Covers a touch whose beginning was not heard here: its time counts from the first move.
        startTime_ = startTime_.value_or(event.time);
        const auto [dx, dy] = event.position - event.start;
        // An axis without a limit cannot swipe during a move, only on lifting.
        swipe(event, params_.xLimit && std::abs(dx) > *params_.xLimit,
              params_.yLimit && std::abs(dy) > *params_.yLimit);
    }

    void lift(const TouchEvent& event) {
        const auto startTime = std::exchange(startTime_, std::nullopt);
        if (!startTime)
            return;
        // The distance needed grows with the time taken: at a sensitivity of 100, a lift after 0.3
        // s needs 30 units. It can be 0, hence the separate tests for no movement.
        const double needed = params_.speedSensitivity * Seconds(event.time - *startTime).count();
        const auto [dx, dy] = event.position - event.start;
        swipe(event, dx != 0 && std::abs(dx) >= needed, dy != 0 && std::abs(dy) >= needed);
    }

    void swipe(const TouchEvent& event, bool horizontal, bool vertical) {
        if (!horizontal && !vertical)
            return;
        // Set before the listeners run, so the rest of this touch yields no second swipe.
        hasSwiped_ = true;
        input_.clearFocus(event.id);
        using enum SwipeDirection;
        // A diagonal movement may pass on both axes and is then emitted twice, the horizontal
        // direction first.
        if (horizontal)
            swipes.emit({event, event.position.x < event.start.x ? Left : Right});
        if (vertical)
            swipes.emit({event, event.position.y < event.start.y ? Up : Down});
    }

    Input& input_;
    std::weak_ptr<Node> object_;
    SwipeParams params_;
    std::optional<Milliseconds> startTime_;
    bool hasSwiped_ = false;
    // Declared last, so that it is created after the members its handler uses and destroyed before
    // them.
    Subscription touches_;
};

Signal<const SwipeEvent&>& ZMSwipe::addSwipeEventListener(Node& object, const SwipeParams& params) {
    dropEnded(recognisers_, [](const Recogniser& recogniser) { return !recogniser.object(); });
    // A node that has a recogniser already keeps its first parameters; the new ones are ignored.
    for (const auto& recogniser : recognisers_)
        if (recogniser->object() == &object)
            return recogniser->swipes;
    // The signal lives in the recogniser's own allocation, so the reference outlasts growth of the
    // list, but not the removal of the recogniser.
    return recognisers_.emplace_back(std::make_shared<Recogniser>(input_, object, params))->swipes;
}

void ZMSwipe::removeSwipeEventListener(const Node& object) {
    dropEnded(recognisers_, [&](const Recogniser& recogniser) { return recogniser.object() == &object; });
}

} // namespace mw::zm
