/*
 * Recolours a node from plain numbers that transitions animate, either one share that mixes two
 * colours or the separate channels of a proxy. Both ways end in `tint`.
 */
#include "zmlibrary/style/ZMColorTransition.h"

#include "engine/scene/Tint.h"

namespace mw::zm {

Transition colorTransition(Transitions& transitions, Node& node, ColorTransitionParams params) {
    const auto recolor = [&node, from = params.colorFrom, to = params.colorTo](double share) {
        tint(node, from.mixed(to, share));
    };
    return transitions.to(node, {.time = params.time,
                                 .delay = params.delay,
                                 .properties = {{.get = [] { return 0.0; }, .set = recolor, .to = 1}},
                                 .easing = std::move(params.ease),
                                 .onComplete = std::move(params.onComplete)});
}

ColorProxy::ColorProxy(Node& target) : target_(weakNode(target)) {}

void ColorProxy::setColor(const Color& color) {
    color_ = color;
    // Once the node is gone the colour is still stored, and only the tinting is skipped.
    if (const auto target = target_.lock())
        tint(*target, color_);
}

AnimatedProperty ColorProxy::channel(double Color::*member, double to) {
    return {.get = [this, member] { return color_.*member; },
            .set =
                [this, member](double value) {
                    // Changes one channel and tints with the whole colour, so transitions on red
                    // and alpha can run together without undoing each other.
                    color_.*member = value;
                    setColor(color_);
                },
            .to = to};
}

} // namespace mw::zm
