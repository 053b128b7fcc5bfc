#pragma once

#include "engine/scene/Transitions.h"
#include "zmlibrary/core/TransitionControls.h"

namespace mw::zm {

/// The engine transitions of one object, as its base or its member. Starting one under an id that is in use
/// cancels the earlier one first. Each operation answers the id, and makes one up when none is given.
class ZMTransition : public TransitionControls<Transition> {
public:
    explicit ZMTransition(Transitions& transitions) : engineTransitions_(transitions) {}

    std::string transitionTo(Node& target, TransitionParams params, std::string_view id = {});
    /// Drives `params.properties`, which belong to no node.
    std::string transitionTo(TransitionParams params, std::string_view id = {});
    std::string transitionFrom(Node& target, TransitionParams params, std::string_view id = {});
    /// Takes over a transition that was started elsewhere.
    std::string addTransitionHandle(Transition handle, std::string_view id = {});

protected:
    /// Expires with this object.
    [[nodiscard]] std::weak_ptr<void> existence() const { return existence_; }

private:
    Transitions& engineTransitions_;
    std::shared_ptr<void> existence_ = std::make_shared<char>();
};

} // namespace mw::zm
