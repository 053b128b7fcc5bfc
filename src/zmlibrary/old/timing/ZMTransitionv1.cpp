#include "zmlibrary/old/timing/ZMTransitionv1.h"

#include "engine/scene/Node.h"

namespace mw::zm {

TransitionTable::Id TransitionTable::startTransition(const TrackedHandle& handle) {
    int next = 1;
    while (transitions_.contains(next))
        ++next;
    transitions_[next] = handle;
    return next;
}

TransitionTable::Id TransitionTable::startTransition(const Id& id, const TrackedHandle& handle) {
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
    for (const auto& [id, filed] : std::map(transitions_))
        global_.cancel(filed.lock());
}

TrackedHandle TransitionTable::transition(const Id& id) const {
    const auto filed = transitions_.find(id);
    return filed == transitions_.end() ? nullptr : filed->second.lock();
}

TrackedHandle ZMTransitionv1::to(Node& target, TransitionParams params, bool add) {
    return track({engine_.to(target, std::move(params))}, add);
}

TrackedHandle ZMTransitionv1::from(Node& target, TransitionParams params, bool add) {
    return track({engine_.from(target, std::move(params))}, add);
}

TrackedHandle ZMTransitionv1::dissolve(Node& source, Node& destination, Milliseconds duration,
                                       Milliseconds delay, bool add) {
    return track({engine_.to(source, {.time = duration, .delay = delay, .alpha = 0}),
                  engine_.from(destination, {.time = duration, .delay = delay, .alpha = 0})},
                 add);
}

void ZMTransitionv1::cancel(const TrackedHandle& handle) {
    if (handle)
        handle->cancel();
}

void ZMTransitionv1::cancelAll() {
    for (const auto& registered : std::vector(registry_))
        cancel(registered.lock());
}

TrackedHandle ZMTransitionv1::track(std::vector<Transition> parts, bool add) {
    auto handle = std::make_shared<TrackedTransition>(TrackedTransition{std::move(parts)});
    if (add) {
        std::erase_if(registry_, [](const auto& registered) { return registered.expired(); });
        registry_.push_back(handle);
    }
    return handle;
}

} // namespace mw::zm
