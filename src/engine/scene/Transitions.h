/// Moves numbers to new values over time.
#pragma once

#include "base/Easing.h"
#include "base/Signal.h"
#include "base/Time.h"

#include <memory>
#include <optional>
#include <vector>

namespace mw {

class EventBus;
class Node;

/// Any number that can be read and written, and the value that it should reach.
struct AnimatedProperty {
    std::function<double()> get;
    std::function<void(double)> set;
    double to = 0;
};

struct TransitionParams {
    Milliseconds time = 500ms;
    /// The start values are read when the delay ends.
    Milliseconds delay{};

    // Shorthands for the properties of a node.
    std::optional<double> x, y, xScale, yScale, rotation, alpha, width, height;
    std::vector<AnimatedProperty> properties;

    /// Linear when empty.
    Easing easing;
    /// The values are added to the start values.
    bool delta = false;
    /// 0 or less is endless.
    int iterations = 1;

    std::function<void()> onStart;
    std::function<void()> onRepeat;
    std::function<void()> onComplete;
    /// Runs at once when the transition is cancelled; never after its completion or its target's end.
    std::function<void()> onCancel;
};

/// Refers to a transition without owning it. Every operation is harmless once the transition is over.
class Transition {
public:
    Transition() = default;

    void cancel();
    /// Ends it without any callback.
    void drop();
    void pause();
    void resume();
    [[nodiscard]] bool running() const;

private:
    friend class Transitions;
    struct State;
    explicit Transition(std::weak_ptr<State> state) : state_(std::move(state)) {}

    std::weak_ptr<State> state_;
};

/// Even a transition without a duration completes on the next tick, never inside the call that starts it.
class Transitions {
public:
    explicit Transitions(EventBus& events) : events_(events) {}

    /// Dropped silently once the node is removed.
    Transition to(Node& target, TransitionParams params);
    /// Sets the given values at once and moves back to those that the node had.
    Transition from(Node& target, TransitionParams params);
    /// Drives `params.properties` for as long as `owner` lives.
    Transition to(std::weak_ptr<void> owner, TransitionParams params);

    void cancel(const Node& target);
    void cancelAll();

    void advance(Milliseconds elapsed);
    /// True while a transition that is not paused and not ambient would move something on the next step.
    [[nodiscard]] bool moving() const;
    /// True while an ambient transition moves: one that goes round for ever and calls nobody on the way,
    /// such as a pulse, which only the picture shows (`EventBus::setAmbient`).
    [[nodiscard]] bool movingAmbient() const;

    /// Hears of each transition as it starts, whoever starts it, before it has run at all.
    Signal<const Transition&> started;

private:
    Transition start(std::weak_ptr<void> owner, const Node* target, TransitionParams params);

    EventBus& events_;
    std::vector<std::shared_ptr<Transition::State>> running_;
};

} // namespace mw
