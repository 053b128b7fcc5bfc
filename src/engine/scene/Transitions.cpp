/*
 * Runs timed changes of numbers as shared states in one list, which advance() steps and then
 * clears of those that are over. A state waits out its delay, calls onStart, reads its start
 * values, and then writes eased values until its iterations are used up. Handles hold weak
 * references and mostly just set flags, so an ended state stays listed until the next advance().
 * Callbacks may start or cancel transitions, which is why the loops that can call them walk a copy
 * of the list.
 */
#include "engine/scene/Transitions.h"

#include "engine/scene/Node.h"
#include "engine/system/EventBus.h"

#include <algorithm>

namespace mw {
namespace {

// Repeated floating-point steps can add up to a hair less than the delay or duration; within this
// slack they count as having reached it.
constexpr Milliseconds kRounding{1e-6};

/// Turns the shorthands into properties like any other.
TransitionParams bound(Node& node, TransitionParams params) {
    const auto bind = [&](const std::optional<double>& to, double (Node::*get)() const,
                          void (Node::*set)(double)) {
        if (to)
            params.properties.push_back({[&node, get] { return (node.*get)(); },
                                         [&node, set](double value) { (node.*set)(value); }, *to});
    };
    bind(params.x, &Node::x, &Node::setX);
    bind(params.y, &Node::y, &Node::setY);
    bind(params.xScale, &Node::xScale, &Node::setXScale);
    bind(params.yScale, &Node::yScale, &Node::setYScale);
    bind(params.rotation, &Node::rotation, &Node::setRotation);
    bind(params.alpha, &Node::alpha, &Node::setAlpha);
    bind(params.width, &Node::width, &Node::setWidth);
    bind(params.height, &Node::height, &Node::setHeight);
    return params;
}

void call(const std::function<void()>& callback) {
    if (callback)
        callback();
}

} // namespace

struct Transition::State {
    // Once this expires, the transition stops without any callback.
    std::weak_ptr<void> owner;
    const Node* target = nullptr;
    TransitionParams params;
    // Filled once by begin(), in step with params.properties. Later iterations start from the same
    // values.
    std::vector<double> from;
    // Counts through the delay first, then through the present iteration.
    Milliseconds elapsed{};
    bool started = false;
    bool paused = false;
    bool over = false;

    [[nodiscard]] bool isRunning() const { return !over && !owner.expired(); }
    [[nodiscard]] bool isMoving() const { return isRunning() && !paused; }
    /// Endless, and nothing is called at its turns; its start is called before its first step, so a
    /// transition that waits for its delay is not ambient yet.
    [[nodiscard]] bool isAmbient() const { return params.iterations <= 0 && !params.onRepeat && started; }

    void advance(Milliseconds step) {
        elapsed += step;
        if (!started && !begin())
            return;
        const bool finished = elapsed + kRounding >= params.time;
        // Subtracting a delay or duration reached within the rounding slack can leave elapsed just
        // below zero, hence the clamp.
        write(finished ? 1 : std::max(0.0, elapsed / params.time));
        if (finished && isRunning())
            endIteration();
    }

    /// False while the delay lasts, or when the start callback ended the transition.
    bool begin() {
        if (elapsed + kRounding < params.delay)
            return false;
        started = true;
        // Time beyond the delay belongs to the first iteration: with a delay of 100 ms and steps
        // of 16 ms, the seventh step reaches 112 and leaves 12.
        elapsed -= params.delay;
        call(params.onStart);
        if (!isRunning())
            return false;
        // Start values are read after onStart, so changes made by that callback count. With delta,
        // a start of 10 and a `to` of 5 make the goal 15.
        for (AnimatedProperty& property : params.properties) {
            from.push_back(property.get());
            property.to += params.delta ? from.back() : 0;
        }
        return true;
    }

    void write(double progress) {
        const double share = params.easing ? params.easing(progress) : progress;
        // A setter may cancel the transition or end its owner, so this is checked before each
        // write.
        for (std::size_t index = 0; index < from.size() && isRunning(); ++index)
            params.properties[index].set(std::lerp(from[index], params.properties[index].to, share));
    }

    void endIteration() {
        // `over` is set before the callback, so a cancel() from onComplete does nothing. An
        // endless transition never reaches the decrement.
        over = params.iterations > 0 && --params.iterations == 0;
        // The surplus carries over: 510 ms into a 500 ms iteration leaves 10 ms for the next.
        elapsed -= params.time;
        call(over ? params.onComplete : params.onRepeat);
    }
};

void Transition::cancel() {
    if (!running())
        return;
    const auto state = state_.lock();
    // Marked over first, so that onCancel cannot trigger itself by cancelling again.
    state->over = true;
    call(state->params.onCancel);
}

void Transition::drop() {
    if (const auto state = state_.lock())
        state->over = true;
}

void Transition::pause() {
    if (const auto state = state_.lock())
        state->paused = true;
}

void Transition::resume() {
    if (const auto state = state_.lock())
        state->paused = false;
}

bool Transition::running() const {
    const auto state = state_.lock();
    return state && state->isRunning();
}

Transition Transitions::to(Node& target, TransitionParams params) {
    return start(target.lifetime(), &target, bound(target, std::move(params)));
}

Transition Transitions::from(Node& target, TransitionParams params) {
    params = bound(target, std::move(params));
    for (AnimatedProperty& property : params.properties) {
        const double current = property.get();
        // The given value and the present one trade places. With x at 10 and a given 100, x jumps
        // to 100 and returns to 10; with delta it jumps to 110 instead.
        property.set(std::exchange(property.to, current) + (params.delta ? current : 0));
    }
    // `to` now holds absolute values, and begin() would otherwise add the start value to them
    // again.
    params.delta = false;
    return start(target.lifetime(), &target, std::move(params));
}

Transition Transitions::to(std::weak_ptr<void> owner, TransitionParams params) {
    return start(std::move(owner), nullptr, std::move(params));
}

Transition Transitions::start(std::weak_ptr<void> owner, const Node* target, TransitionParams params) {
    Transition transition(running_.emplace_back(
        std::make_shared<Transition::State>(Transition::State{std::move(owner), target, std::move(params)})));
    started.emit(transition);
    return transition;
}

void Transitions::cancel(const Node& target) {
    // Transitions started by an onCancel callback are not in the copy, so they survive this call.
    for (const auto& state : std::vector(running_))
        if (state->target == &target)
            Transition(state).cancel();
}

void Transitions::cancelAll() {
    for (const auto& state : std::vector(running_))
        Transition(state).cancel();
}

bool Transitions::moving() const {
    return std::ranges::any_of(running_,
                               [](const auto& state) { return state->isMoving() && !state->isAmbient(); });
}

bool Transitions::movingAmbient() const {
    return std::ranges::any_of(running_,
                               [](const auto& state) { return state->isMoving() && state->isAmbient(); });
}

void Transitions::advance(Milliseconds elapsed) {
    // A transition started during this walk is not in the copy and takes its first step on the
    // next call.
    for (const auto& state : std::vector(running_))
        if (state->isMoving())
            events_.guard([&] { state->advance(elapsed); });
    dropEnded(running_, [](const Transition::State& state) { return !state.isRunning(); });
}

} // namespace mw
