/*
 * Starts engine transitions and files them by id through the base class. The start is handed over
 * as a callable, so the base can cancel an earlier transition of that id before the new one
 * begins.
 */
#include "zmlibrary/core/ZMTransition.h"

namespace mw::zm {

std::string ZMTransition::transitionTo(Node& target, TransitionParams params, std::string_view id) {
    return fileTransition(id, [&] { return engineTransitions_.to(target, std::move(params)); });
}

std::string ZMTransition::transitionTo(TransitionParams params, std::string_view id) {
    // With no node to follow, the transition is tied to this object's own lifetime token.
    return fileTransition(id, [&] { return engineTransitions_.to(existence_, std::move(params)); });
}

std::string ZMTransition::transitionFrom(Node& target, TransitionParams params, std::string_view id) {
    return fileTransition(id, [&] { return engineTransitions_.from(target, std::move(params)); });
}

std::string ZMTransition::addTransitionHandle(Transition handle, std::string_view id) {
    return fileTransition(id, [&] { return handle; });
}

} // namespace mw::zm
