/*
 * Holds the clock, the value channels and the callbacks of one tween. A shared pointer has to own
 * it, since it takes a share of itself for the length of each frame's call. The subscription in
 * `frames_` decides whether it runs; pausing only stops the clock, so a paused tween still counts
 * as running.
 */
#pragma once

#include "base/Easing.h"
#include "zmlibrary/core/ZMTransitionImproved.h"

namespace mw::zm {

/// One animation of `ZMTransitionImproved`, which owns it. It follows the frames until it ends.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    enum class Direction { To, From };

    Tween(Engine& engine, TweenObject object, TweenParams params, Direction direction);

    void cancel();
    // Ends the tween with no callback, unlike `cancel`.
    void drop() { frames_.reset(); }
    [[nodiscard]] bool running() const { return frames_.active(); }

    /// False while it is paused.
    bool isActive = true;
    double timeScale = 1;

private:
    // `start` and `end` trade places at each bounce, so `end` is where the current pass is
    // heading.
    struct Channel {
        std::function<void(double)> write;
        double start = 0;
        double end = 0;
    };

    void addNodeChannels(Node& node);
    void addVectorChannels(const TweenObject::Vector& vector, std::optional<double> x,
                           std::optional<double> y);
    void addChannel(std::optional<double> given, double current, std::function<void(double)> write);

    void onFrame(Milliseconds now);
    void step(Milliseconds local);
    void loop();
    void complete();
    void fireFractionsUpTo(double share);
    void followCurves(Milliseconds local);

    Engine& engine_;
    TweenObject object_;
    TweenParams params_;
    Direction direction_;
    std::vector<Channel> channels_;
    // One flag for each mark of `onFrac`, cleared at every loop.
    std::vector<bool> fired_;
    easing::Curve easing_;
    // Trades places with `easing_` at each bounce.
    easing::Curve bounceEasing_;
    Milliseconds prevTime_;
    /// The delay included.
    Milliseconds timePassed_{};
    Subscription frames_;
};

} // namespace mw::zm
