/// The first version of the transition module: the engine's transitions, remembered so that all of them can
/// be cancelled at once, and a table in which an object files its own under ids.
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

/// Every transition started with `add` true is registered until nothing else holds it.
class ZMTransitionv1 {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.old.ZMTransition-v1";

    explicit ZMTransitionv1(Transitions& engine) : engine_(engine) {}

    TrackedHandle to(Node& target, TransitionParams params, bool add = true);
    TrackedHandle from(Node& target, TransitionParams params, bool add = true);
    /// Fades `source` out and `destination` in.
    TrackedHandle dissolve(Node& source, Node& destination, Milliseconds duration, Milliseconds delay = {},
                           bool add = true);
    /// Ignores a null handle.
    void cancel(const TrackedHandle& handle);
    /// Every registered one, also those that are over.
    void cancelAll();

    [[nodiscard]] TransitionTable addTransitionControlsToTable() { return TransitionTable(*this); }

private:
    TrackedHandle track(std::vector<Transition> parts, bool add);

    Transitions& engine_;
    std::vector<std::weak_ptr<TrackedTransition>> registry_;
};

} // namespace mw::zm
