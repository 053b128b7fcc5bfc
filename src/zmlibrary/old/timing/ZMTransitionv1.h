/// The first version of the transition module. Once loaded it stands in for the engine's transitions: it
/// remembers every one that is started, by whoever starts it, so that all of them can be cancelled at once.
/// It also gives an object a table in which to file its own under ids.
#pragma once

#include "engine/scene/Transitions.h"

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace mw::zm {

/// What one start gave: a transition, or the two of a cross-fade. Cancelling it again does no harm.
struct TrackedTransition {
    std::vector<Transition> parts;

    void cancel() {
        for (Transition& part : parts)
            part.cancel();
    }
};
using TrackedHandle = std::shared_ptr<TrackedTransition>;

class ZMTransitionv1;

/// An object's transitions by id or by number. It holds them weakly, as the registry does.
class TransitionTable {
public:
    using Id = std::variant<int, std::string>;

    explicit TransitionTable(ZMTransitionv1& transitions) : global_(transitions) {}

    /// Files a transition that the caller started, at the next free number from 1, and answers it.
    Id startTransition(const TrackedHandle& handle);
    /// Cancels what was filed under `id` before.
    Id startTransition(const Id& id, const TrackedHandle& handle);
    /// And forgets it.
    void cancelTransition(const Id& id);
    /// Keeps the entries.
    void cancelAllTransitions();

    [[nodiscard]] TrackedHandle transition(const Id& id) const;

private:
    ZMTransitionv1& global_;
    std::map<Id, std::weak_ptr<TrackedTransition>> transitions_;
};

/// Registers every transition that the engine starts while it stands, except those started here with `add`
/// false.
class ZMTransitionv1 {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.old.ZMTransition-v1";

    explicit ZMTransitionv1(Transitions& engine);
    ZMTransitionv1(const ZMTransitionv1&) = delete;
    ZMTransitionv1& operator=(const ZMTransitionv1&) = delete;

    TrackedHandle to(Node& target, TransitionParams params, bool add = true);
    TrackedHandle from(Node& target, TransitionParams params, bool add = true);
    /// Fades `source` out and `destination` in.
    TrackedHandle dissolve(Node& source, Node& destination, Milliseconds duration, Milliseconds delay = {},
                           bool add = true);
    /// Ignores a null handle.
    void cancel(const TrackedHandle& handle);
    /// Every registered one. Those that are over are let be.
    void cancelAll();

    [[nodiscard]] TransitionTable addTransitionControlsToTable() { return TransitionTable(*this); }

private:
    /// Runs `start`, which starts transitions through the engine, with registration as `add` says.
    TrackedHandle track(bool add, const std::function<std::vector<Transition>()>& start);

    Transitions& engine_;
    bool registering_ = true;
    std::vector<Transition> registry_;
    Subscription standingIn_;
};

} // namespace mw::zm
