/// Animates fill colours with the engine's transitions.
#pragma once

#include "base/Color.h"
#include "engine/scene/Transitions.h"

namespace mw::zm {

struct ColorTransitionParams {
    Color colorFrom = kWhite;
    Color colorTo = kBlack;
    Milliseconds time = 1s;
    Milliseconds delay{};
    Easing ease;
    std::function<void()> onComplete;
};

/// A node that takes no tint keeps its colours, and the transition completes all the same.
Transition colorTransition(Transitions& transitions, Node& node, ColorTransitionParams params);

/// A node's fill colour as four numbers that a transition can drive one by one. It starts white.
class ColorProxy {
public:
    explicit ColorProxy(Node& target);

    [[nodiscard]] const Color& color() const { return color_; }
    void setColor(const Color& color);

    /// For `TransitionParams::properties`, as in `channel(&Color::a, 0.5)`. The proxy must outlive the
    /// transition.
    [[nodiscard]] AnimatedProperty channel(double Color::*member, double to);

private:
    std::weak_ptr<Node> target_;
    Color color_;
};

} // namespace mw::zm
