/*
 * Keeps track of running transitions so they can be cancelled by handle, by id or all at once.
 * ZMTransitionv1 listens to the engine's started signal and puts what it hears of into registry_,
 * while to, from and dissolve go through track, which sets registering_ for the length of the
 * start. TransitionTable files the resulting handles under ids and sends its cancels back through
 * ZMTransitionv1. The table does not keep a transition's handle alive, so the caller must hold on
 * to it for as long as the id should find it.
 */
#include "zmlibrary/old/timing/ZMTransitionv1.h"

#include "engine/scene/Node.h"

namespace mw::zm {

TransitionTable::Id TransitionTable::startTransition(const TrackedHandle& handle) {
    int next = 1;
    // Only the key counts, so with 1, 2 and 4 filed the answer is 3, and an entry whose handle has
    // expired still holds its number.
    while (transitions_.contains(next))
        ++next;
    transitions_[next] = handle;
    return next;
}

TransitionTable::Id TransitionTable::startTransition(const Id& id, const TrackedHandle& handle) {
    // Must come before the overwrite, after which the table can no longer reach the old
    // transition.
    if (const auto filed = transition(id))
        global_.cancel(filed);
    transitions_[id] = handle;
    return id;
}

void TransitionTable::cancelTransition(const Id& id) {
    if (const auto filed = transition(id)) {
        global_.cancel(filed);
        transitions_.erase(id);
    }
}

void TransitionTable::cancelAllTransitions() {
    // Walks a copy, so the loop stays valid even if a cancel leads to a change in the table. An
    // expired entry locks to null, which cancel ignores.
    for (const auto& [id, filed] : std::map(transitions_))
        global_.cancel(filed.lock());
}

// Null means either that the id is unknown or that the handle filed under it has expired.
TrackedHandle TransitionTable::transition(const Id& id) const {
    const auto filed = transitions_.find(id);
    return filed == transitions_.end() ? nullptr : filed->second.lock();
}

ZMTransitionv1::ZMTransitionv1(Transitions& engine) : engine_(engine) {
    standingIn_ = engine.started.connect([this](const Transition& transition) {
        if (!registering_)
            return;
        // Cancelling one that is over does nothing, so it need not be kept.
        std::erase_if(registry_, [](const Transition& registered) { return !registered.running(); });
        registry_.push_back(transition);
    });
}

TrackedHandle ZMTransitionv1::to(Node& target, TransitionParams params, bool add) {
    return track(add, [&] { return std::vector{engine_.to(target, std::move(params))}; });
}

TrackedHandle ZMTransitionv1::from(Node& target, TransitionParams params, bool add) {
    return track(add, [&] { return std::vector{engine_.from(target, std::move(params))}; });
}

TrackedHandle ZMTransitionv1::dissolve(Node& source, Node& destination, Milliseconds duration,
                                       Milliseconds delay, bool add) {
    return track(add, [&] {
        return std::vector{engine_.to(source, {.time = duration, .delay = delay, .alpha = 0}),
                           engine_.from(destination, {.time = duration, .delay = delay, .alpha = 0})};
    });
}

void ZMTransitionv1::cancel(const TrackedHandle& handle) {
    if (handle)
        handle->cancel();
}

void ZMTransitionv1::cancelAll() {
    for (Transition registered : std::vector(registry_))
        registered.cancel();
}

// The engine announces a start while `start` runs, so the flag must be set before and put back
// after. Restore does that once the result is built, and also when `start` throws; it puts back
// the earlier value rather than true, so a nested call leaves the outer setting intact.
TrackedHandle ZMTransitionv1::track(bool add, const std::function<std::vector<Transition>()>& start) {
    struct Restore {
        bool& flag;
        bool was;
        ~Restore() { flag = was; }
    } const restore{registering_, std::exchange(registering_, add)};
    return std::make_shared<TrackedTransition>(TrackedTransition{start()});
}

} // namespace mw::zm
