#pragma once

#include "engine/input/InputEvents.h"

#include <concepts>
#include <functional>

namespace mw::zm {

/// Something that a button does, written with or without the touch as its argument. An empty one does
/// nothing.
class ButtonAction {
public:
    ButtonAction() = default;

    template <std::invocable<const TouchEvent&> Action>
    requires(!std::same_as<Action, ButtonAction>) ButtonAction(Action action) : action_(std::move(action)) {}

    template <std::invocable Action>
    ButtonAction(Action action) {
        if (std::function<void()> plain = std::move(action))
            action_ = [plain = std::move(plain)](const TouchEvent&) { plain(); };
    }

    explicit operator bool() const { return action_ != nullptr; }

    void operator()(const TouchEvent& event) const {
        // A copy, since an action may well replace or destroy what holds it.
        if (const auto action = action_)
            action(event);
    }

private:
    std::function<void(const TouchEvent&)> action_;
};

struct ButtonActions {
    /// The click.
    ButtonAction onReleaseInBounds;
    ButtonAction onPress;
    ButtonAction onDrag;
    ButtonAction onCrossToInBounds;
    ButtonAction onCrossToOutBounds;
    ButtonAction onReleaseOutBounds;
    ButtonAction onCancel;
    /// Hears every event after the others have, and answers whether the button claims it. Without it, it
    /// does.
    std::function<bool(const TouchEvent&)> onEvent;
};

/// The same actions, but claiming every event whatever `onEvent` answers.
[[nodiscard]] inline ButtonActions alwaysClaiming(ButtonActions actions) {
    if (actions.onEvent)
        actions.onEvent = [hear = std::move(actions.onEvent)](const TouchEvent& event) {
            return hear(event), true;
        };
    return actions;
}

} // namespace mw::zm
