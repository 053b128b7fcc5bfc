/*
 * Moves values of a node, a velocity and a target between two ends over time. The constructor
 * turns the given parameters into channels, each a writer with a start and an end, and subscribes
 * to the frames. `onFrame` adds up the time and hands over to `step` within a pass, to `loop` at
 * the end of a pass with repeats left, or to `complete` at the last. The frame subscription
 * doubles as the running state, so a callback can end the tween and `running` tells of it
 * afterwards.
 */
#include "zmlibrary/core/Tween.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/system/EventBus.h"

namespace mw::zm {
namespace {

/// Frame times are sums of sixtieths, so a run of whole frames may fall short of its duration by a hair.
constexpr Milliseconds kRounding{1e-6};

// The in-out forms of these two families use wider constants than their halves alone.
double wideBack(double t) {
    // The product is about 2.595, so at t = 0.5 the result is 0.25 × (0.5 − 1.297) ≈ −0.2: the
    // curve backs below zero before it rises to 1.
    constexpr double kOvershoot = 1.70158 * 1.525;
    return t * t * (t + kOvershoot * (t - 1));
}

double wideElastic(double t) {
    constexpr double kPeriod = 0.45;
    return easing::inExpo(t) * std::cos((t - 1) * 2 * std::numbers::pi / kPeriod);
}

easing::Curve tweenCurve(easing::Curve curve) {
    if (curve == easing::inOutBack)
        return easing::joined<wideBack, easing::out<wideBack>>;
    if (curve == easing::inOutElastic)
        return easing::joined<wideElastic, easing::out<wideElastic>>;
    return curve ? curve : easing::linear;
}

void call(const std::function<void()>& callback) {
    if (callback)
        callback();
}

} // namespace

Tween::Tween(Engine& engine, TweenObject object, TweenParams params, Direction direction)
    : engine_(engine), object_(std::move(object)), params_(std::move(params)), direction_(direction),
      fired_(params_.onFrac.size()), easing_(tweenCurve(params_.transition)),
      bounceEasing_(tweenCurve(params_.transitionBounce ? params_.transitionBounce
                                                        : easing::counterpart(params_.transition))),
      prevTime_(engine.time()) {
    if (object_.node)
        addNodeChannels(*object_.node);
    addVectorChannels(object_.linearVelocity, params_.vx, params_.vy);
    addVectorChannels(object_.target, params_.targetX, params_.targetY);
    if (params_.delta)
        params_.parametrizedCurve = params_.parametrizedCurveTarget = {};
    // A tween from given values shows them at once, even while its delay still runs.
    if (direction == Direction::From)
        for (const Channel& channel : channels_)
            channel.write(channel.start);

    frames_ = engine.events().listen<FrameEvent>([this](const FrameEvent& frame) {
        // A callback that ends this tween and starts another would otherwise free it.
        shared_from_this()->onFrame(frame.time);
    });
}

void Tween::addNodeChannels(Node& node) {
    // The current value is read when the tween is made, so a change to the same property during
    // the delay is overwritten.
    const auto property = [&](std::optional<double> given, double (Node::*get)() const,
                              void (Node::*set)(double)) {
        if (given)
            addChannel(given, (node.*get)(), std::bind_front(set, &node));
    };
    property(params_.x, &Node::x, &Node::setX);
    property(params_.y, &Node::y, &Node::setY);
    property(params_.width, &Node::width, &Node::setWidth);
    property(params_.height, &Node::height, &Node::setHeight);
    property(params_.xScale, &Node::xScale, &Node::setXScale);
    property(params_.yScale, &Node::yScale, &Node::setYScale);
    property(params_.alpha, &Node::alpha, &Node::setAlpha);
    property(params_.rotation, &Node::rotation, &Node::setRotation);

    const auto maskProperty = [&](std::optional<double> given, double& (*field)(MaskPlacement&)) {
        if (given)
            addChannel(given, field(node.maskPlacement()),
                       [&node, field](double value) { field(node.maskPlacement()) = value; });
    };
    maskProperty(params_.maskX, [](MaskPlacement& mask) -> double& { return mask.position.x; });
    maskProperty(params_.maskY, [](MaskPlacement& mask) -> double& { return mask.position.y; });
    maskProperty(params_.maskScaleX, [](MaskPlacement& mask) -> double& { return mask.scale.x; });
    maskProperty(params_.maskScaleY, [](MaskPlacement& mask) -> double& { return mask.scale.y; });
    maskProperty(params_.maskRotation, [](MaskPlacement& mask) -> double& { return mask.rotation; });
}

void Tween::addVectorChannels(const TweenObject::Vector& vector, std::optional<double> x,
                              std::optional<double> y) {
    if (!vector.get || !vector.set)
        return;
    const Vec2 current = vector.get();
    // Each axis writes the other one back as it stands at that moment, so a tween of x alone
    // leaves y to others. The writers refer to a vector inside `object_`, so they must not outlive
    // the tween.
    addChannel(x, current.x, [&vector](double value) { vector.set({value, vector.get().y}); });
    addChannel(y, current.y, [&vector](double value) { vector.set({vector.get().x, value}); });
}

void Tween::addChannel(std::optional<double> given, double current, std::function<void(double)> write) {
    if (!given)
        return;
    // With a current 100, a given 20 ends at 120 under `delta` and at 20 without it. A From tween
    // swaps the ends, so the first case runs from 120 to 100.
    Channel channel{std::move(write), current, params_.delta ? current + *given : *given};
    if (direction_ == Direction::From)
        std::swap(channel.start, channel.end);
    channels_.push_back(std::move(channel));
}

void Tween::cancel() {
    if (!running())
        return;
    // Dropped before the callbacks, so a `cancel` from within one of them returns at once.
    drop();
    call(params_.onStop);
    call(params_.onCancel);
}

void Tween::onFrame(Milliseconds now) {
    // The clock is read even while paused, so the time spent in a pause is not added on resuming.
    const Milliseconds elapsed = now - std::exchange(prevTime_, now);
    if (!isActive)
        return;
    timePassed_ += elapsed * timeScale;
    if (object_.lifetime.expired()) {
        engine_.console().print("Transition Warning: Object Missing. Cancelling transition.");
        return cancel();
    }

    const Milliseconds local = timePassed_ - params_.delay;
    if (local <= kRounding)
        return;
    call(std::exchange(params_.onStart, {}));
    if (!running())
        return;
    // A duration of zero skips `step` and ends its pass on the first frame past the delay.
    if (local + kRounding < params_.time)
        step(local);
    else if (params_.loopCount != 0)
        loop();
    else
        complete();
}

void Tween::step(Milliseconds local) {
    fireFractionsUpTo((local + kRounding) / params_.time);
    // A listener may have destroyed the object that the channels write to.
    if (object_.lifetime.expired())
        return;
    const double share = easing_(local / params_.time);
    for (const Channel& channel : channels_)
        channel.write(std::lerp(channel.start, channel.end, share));
    followCurves(local);
}

void Tween::loop() {
    // A count of 2 gives three passes in all: 2 to 1, 1 to 0, then `complete`. A negative count is
    // never used up.
    if (params_.loopCount > 0)
        --params_.loopCount;
    fireFractionsUpTo(1);
    if (params_.loopDirection == TweenParams::LoopDirection::Bounce) {
        for (Channel& channel : channels_)
            std::swap(channel.start, channel.end);
        std::swap(easing_, bounceEasing_);
        // The way back meets the same point from the other side, so a mark at 0.25 becomes 0.75.
        for (TweenParams::Fraction& mark : params_.onFrac)
            mark.fraction = 1 - mark.fraction;
    }
    // The next pass does not wait out the delay again, and time beyond the end of this pass is
    // dropped.
    timePassed_ = params_.delay;
    fired_.assign(fired_.size(), false);
    if (running())
        call(params_.onLoop);
}

void Tween::complete() {
    if (!object_.lifetime.expired()) {
        // A frame may land past the duration, so the ends are written exactly and not through the
        // easing.
        for (const Channel& channel : channels_)
            channel.write(channel.end);
        followCurves(params_.time);
    }
    fireFractionsUpTo(1);
    if (!running())
        return;
    drop();
    call(params_.onStop);
    call(params_.onComplete);
}

void Tween::fireFractionsUpTo(double share) {
    // A long frame may pass several marks; they fire together here, in the order of the list and
    // not of their fractions.
    for (std::size_t index = 0; index < fired_.size(); ++index) {
        const TweenParams::Fraction& mark = params_.onFrac[index];
        if (fired_[index] || mark.fraction > share)
            continue;
        fired_[index] = true;
        if (mark.listener)
            mark.listener(mark.fraction);
    }
}

void Tween::followCurves(Milliseconds local) {
    // Runs after the channels, so a path overrides a tweened x and y. With a start of 100, a tween
    // 250 ms in asks the curve for 350.
    if (const auto& [startT, curve] = params_.parametrizedCurve; curve && object_.node)
        object_.node->setPosition(curve(startT + local.count()));
    if (const auto& [startT, curve] = params_.parametrizedCurveTarget; curve && object_.target.set)
        object_.target.set(curve(startT + local.count()));
}

} // namespace mw::zm
