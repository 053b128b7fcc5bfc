/// A table-driven state machine that defers the inputs arriving while it is in transition.
#pragma once

#include "base/Error.h"

#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace mw::zm {

/// A member of its `Owner`. The definition is shared by all owners of a kind, so its callbacks are handed the
/// owner; member function pointers fit. `Params` are the values that travel with every input.
///
///     static const Machine::Definition kDefinition{
///         .initialState = State::Dry,
///         .states = {{State::Dry, {.transitionTable = {{Input::Water, {State::Wet}}}}},
///                    {State::Wet, {.onEnter = &Vase::sparkle}}}};
template <class Owner, class State, class Input, class... Params>
class ZMStateMachine {
public:
    using Callback = std::function<void(Owner&, const Params&...)>;
    using TransitionCallback = std::function<void(Owner&, const Params&..., State from, State to)>;

    struct Target {
        State state{};
        TransitionCallback onTransition{};
    };

    struct StateConfig {
        Callback onEnter{};
        Callback onExit{};
        std::map<Input, Target> transitionTable{};
    };

    struct Definition {
        State initialState{};
        std::tuple<Params...> initialParameters{};
        std::map<State, StateConfig> states{};
    };

    /// Loads the initial state without entering it. The definition must outlive the machine.
    ZMStateMachine(Owner& owner, const Definition& definition) : owner_(owner), definition_(definition) {
        loadState(definition.initialState);
    }
    ZMStateMachine(Owner&, Definition&&) = delete;
    ZMStateMachine(const ZMStateMachine&) = delete;
    ZMStateMachine& operator=(const ZMStateMachine&) = delete;

    /// Still the old state during `onExit` and `onTransition`.
    [[nodiscard]] State state() const { return current_->first; }
    [[nodiscard]] bool machineIsOnTransition() const { return !queue_.empty(); }

    /// An input that the state has no entry for is ignored. One fed from inside a callback waits until the
    /// running transition is over. When a callback throws, the waiting inputs are dropped.
    void transitionWithInput(Input input, const Params&... params) {
        queue_.emplace_back(std::move(input), params...);
        if (queue_.size() > 1)
            return;
        try {
            for (std::size_t next = 0; next < queue_.size(); ++next)
                std::apply([this](const auto&... entry) { follow(entry...); }, Queued(queue_[next]));
        } catch (...) {
            queue_.clear();
            throw;
        }
        queue_.clear();
    }

    /// Moves at once, past the table and the queue. Moving to the current state leaves and enters it.
    void setState(State to, const Params&... params) { setState(Target{std::move(to)}, params...); }

    void setState(const Target& target, const Params&... params) {
        const State from = state();
        exitState(params...);
        if (target.onTransition)
            target.onTransition(owner_, params..., from, target.state);
        loadState(target.state);
        enterState(params...);
    }

    void resetState() {
        std::apply([this](const Params&... params) { setState(definition_.initialState, params...); },
                   definition_.initialParameters);
    }
    void resetState(const Params&... params) requires(sizeof...(Params) > 0) {
        setState(definition_.initialState, params...);
    }

    /// Makes a state current without running any callback.
    void loadState(const State& to) {
        const auto found = definition_.states.find(to);
        if (found == definition_.states.end())
            throw Error("ERROR : ZMUtil :  loadMachineState - Attempt to transition to nil state.");
        current_ = &*found;
    }

    void enterState(const Params&... params) { run(current_->second.onEnter, params...); }
    void exitState(const Params&... params) { run(current_->second.onExit, params...); }

private:
    using Queued = std::tuple<Input, Params...>;

    void follow(const Input& input, const Params&... params) {
        const auto& table = current_->second.transitionTable;
        if (const auto found = table.find(input); found != table.end())
            setState(found->second, params...);
    }

    void run(const Callback& callback, const Params&... params) {
        if (callback)
            callback(owner_, params...);
    }

    Owner& owner_;
    const Definition& definition_;
    const std::pair<const State, StateConfig>* current_ = nullptr;
    /// The inputs of the running call, those already followed included.
    std::vector<Queued> queue_;
};

} // namespace mw::zm
