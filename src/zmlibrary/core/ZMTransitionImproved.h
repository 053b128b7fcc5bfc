/// The library's own tween engine, which the bars and gauges use. Beyond the engine's transitions it moves
/// masks, runs back and forth, follows curves and calls back at chosen fractions of a run.
#pragma once

#include "base/Easing.h"
#include "base/Geometry.h"
#include "base/Signal.h"
#include "base/Time.h"
#include "zmlibrary/core/TransitionControls.h"

#include <optional>

namespace mw {
class Engine;
class Node;
} // namespace mw

namespace mw::zm {

/// What a tween animates: a node, perhaps with a physics body, or something like a joint that has only a
/// target point. A channel that the object lacks is ignored.
struct TweenObject {
    struct Vector {
        std::function<Vec2()> get{};
        std::function<void(Vec2)> set{};
    };

    TweenObject(Node& animated);
    TweenObject(std::weak_ptr<void> life, Vector point)
        : lifetime(std::move(life)), target(std::move(point)) {}

    Node* node = nullptr;
    std::weak_ptr<void> lifetime;
    Vector linearVelocity;
    Vector target;
};

struct TweenParams {
    enum class LoopDirection { Forward, Bounce };

    /// Called once in every run, when this share of it has passed.
    struct Fraction {
        double fraction = 0;
        std::function<void(double fraction)> listener{};
    };

    /// Gives a point for `startT` plus the milliseconds of the run; the easing plays no part.
    struct Curve {
        double startT = 0;
        std::function<Vec2(double)> curve{};
    };

    /// Of one run.
    Milliseconds time = 500ms;
    /// The start values are read at once, not when the delay ends.
    Milliseconds delay{};

    std::optional<double> x{}, y{}, width{}, height{}, xScale{}, yScale{}, alpha{}, rotation{};
    std::optional<double> maskX{}, maskY{}, maskScaleX{}, maskScaleY{}, maskRotation{};
    std::optional<double> vx{}, vy{}, targetX{}, targetY{};
    /// The values are changes of the current ones, and curves are ignored.
    bool delta = false;

    /// The in-out curves of Back and Elastic overshoot further here than elsewhere.
    easing::Curve transition = easing::linear;
    /// For the way back; by default the counterpart of `transition`, with its in and out swapped.
    easing::Curve transitionBounce = nullptr;
    /// Runs after the first; a negative count is endless.
    int loopCount = 0;
    LoopDirection loopDirection = LoopDirection::Forward;

    Curve parametrizedCurve{};
    Curve parametrizedCurveTarget{};

    std::function<void()> onStart{};
    std::vector<Fraction> onFrac{};
    std::function<void()> onLoop{};
    /// Comes before both `onComplete` and `onCancel`.
    std::function<void()> onStop{};
    std::function<void()> onComplete{};
    std::function<void()> onCancel{};
};

class Tween;

/// Refers to a tween without owning it. Every operation is harmless once the tween is over.
class TransitionHandle {
public:
    TransitionHandle() = default;
    explicit TransitionHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    void cancel();
    /// Ends it without any callback.
    void drop();
    void pause();
    void resume();
    /// Multiplies the time that passes for it.
    void setTimeScale(double scale);
    /// True until it ends, also while it is paused.
    [[nodiscard]] bool running() const;

private:
    std::weak_ptr<Tween> tween_;
};

class ZMTransitionImproved {
public:
    explicit ZMTransitionImproved(Engine& engine) : engine_(engine) {}
    ZMTransitionImproved(const ZMTransitionImproved&) = delete;
    ZMTransitionImproved& operator=(const ZMTransitionImproved&) = delete;

    /// A tween whose object goes away is cancelled, with a warning.
    TransitionHandle to(TweenObject object, TweenParams params);
    /// Sets the given values at once and moves back to those that the object had.
    TransitionHandle from(TweenObject object, TweenParams params);

    void cancelAll();
    void pauseAll();
    void resumeAll();

private:
    TransitionHandle run(std::shared_ptr<Tween> tween);
    void forEachTween(void (TransitionHandle::*action)());

    Engine& engine_;
    /// The oldest first.
    std::vector<std::shared_ptr<Tween>> transitionStack_;
};

/// The tweens of one object, as its base or its member.
class ZMTweenControls : public TransitionControls<TransitionHandle> {
public:
    /// Files a running tween, cancelling the one of that id. Answers the id.
    std::string startTransition(std::string_view id, TransitionHandle handle) {
        return fileTransition(id, [&] { return handle; });
    }
    std::string startTransition(TransitionHandle handle) { return startTransition({}, std::move(handle)); }
};

} // namespace mw::zm
