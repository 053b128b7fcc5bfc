/*
 * Drags an object by a touch joint and, on release, pulls it to a latch. Collisions keep a counted
 * list of overlapped targets, from which a release picks the nearest before it hands over to
 * `latchTo`. That starts the pull and a chain of timer checks, which ends when the object has come
 * to rest, the latch is gone or the checks run out. Touches are refused during that travel, and a
 * drag and a travel never share the object.
 */
#include "zmlibrary/controls/ZMLatchable.h"

#include "engine/input/Input.h"
#include "engine/scene/Shapes.h"

namespace mw::zm {
namespace {

constexpr std::string_view kLatchTravel = "kLatchTravel";
constexpr Milliseconds kFirstCheck = 30ms;
constexpr int kMostChecks = 11;
/// In units a second.
constexpr double kRestSpeed = 1;
constexpr double kCrawlSpeed = 100;
/// The next check comes after this share of the time that the rest of the way would take.
constexpr double kCheckShare = 0.45;

double manhattan(Vec2 way) {
    return std::abs(way.x) + std::abs(way.y);
}

// An unset callback is skipped, as calling an empty `std::function` throws.
template <class Callback, class Argument>
void call(const Callback& callback, Argument&& argument) {
    if (callback)
        callback(argument);
}

} // namespace

ZMLatchable::ZMLatchable(const CoreServices& services, Config config)
    : ZMGameObject(services, config.callbacks, config.notifications), config_(std::move(config)) {
    const auto base = add<Rect>(Bounds::around(config_.offset, config_.size));
    base->setVisible(false);
    base->setHitTestable(true);
    // A copy, so `config_.body` keeps its own shape and filter.
    if (auto options = config_.body) {
        options->shape = config_.shape;
        options->filter = config_.collisionFilter;
        body_.emplace(services.engine.physics(), *this, *options);
    }
}

void ZMLatchable::setLatchControlsActive(bool active) {
    active_ = active;
    if (!active)
        deleteJoints();
}

// With the controls off the latch is merely remembered: no pull, no check and no callback.
void ZMLatchable::latchTo(const Latch& given) {
    if (touchId_)
        return;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): `given` may be a latch that this replaces
    const Latch latch = given;
    setCurrentLatch(latch);
    if (!active_)
        return;

    deleteJoints();
    travelling_ = true;
    const std::optional<Vec2> target = latch.position();
    // Asked before the pull, since an object without a body jumps there at once and would seem to
    // have had no way to go.
    const bool hasWayToGo = target && *target != latchPoint();
    if (target)
        pull(latchJoint_, latchPoint(), *target);
    // Scheduled first, so that a pull that `onLatch` begins replaces this one.
    if (hasWayToGo)
        scheduleTravelCheck(latch, kFirstCheck, 0);
    else
        scheduleTravelCheck(latch, 0ms, kMostChecks);
    // The first check waits 30 ms because a body that has only just been pulled may still be
    // slower than the rest speed, which would end the travel at once. With no way to go, the count
    // starts at its limit and the first check ends it.
    call(config_.onLatch, latch);
}

// Distance is the sum of both axes: from (0, 0), a target at (60, 0) counts 60 and beats one at
// (30, 40), which counts 70. The position is tested first because `distance` dereferences it.
// Fullness is asked here, as a target can fill up after it was counted.
std::optional<Latch> ZMLatchable::getPreferredLatch() const {
    std::optional<Latch> best;
    const auto distance = [this](const Latch& latch) { return manhattan(*latch.position() - latchPoint()); };
    for (const auto& [latch, count] : latches_) {
        const bool isFull = latch.target() && latch.target()->latchFull;
        if (latch.position() && latch != current_ && latch.node() != this && !isFull &&
            (!best || distance(latch) < distance(*best)))
            best = latch;
    }
    return best ? best : current_;
}

// A latch that is gone, is already current or is this very object changes nothing. A new one is
// listed with a count of 1, whatever its count was.
void ZMLatchable::setCurrentLatch(const std::optional<Latch>& latch) {
    if (!latch) {
        current_.reset();
        latchJoint_.reset();
    } else if (latch->position() && latch != current_ && latch->node() != this) {
        current_ = latch;
        setLatchReferenceCount(*latch, 1);
    }
}

void ZMLatchable::cleanLatches() {
    // `accepts` must come first: it is false for points and vanished nodes, whose `target()` is
    // null.
    std::erase_if(latches_, [this](const Counted& counted) {
        return counted.latch != current_ && (!accepts(counted.latch) || counted.latch.target()->latchFull);
    });
}

// Keeps at most one entry for a latch and drops entries whose node has gone on the way.
void ZMLatchable::setLatchReferenceCount(const Latch& latch, int count) {
    std::erase_if(latches_, [&](const Counted& counted) {
        return counted.latch == latch || !counted.latch.position();
    });
    if (count > 0)
        latches_.push_back({latch, count});
}

// Two overlaps with one target count 2, so the first to end leaves 1 and the target stays listed.
// A step of -1 for an unlisted latch gives -1 and adds nothing.
void ZMLatchable::incrementLatchReferenceCount(const Latch& latch, int step) {
    const auto counted = std::ranges::find(latches_, latch, &Counted::latch);
    setLatchReferenceCount(latch, step + (counted == latches_.end() ? 0 : counted->count));
}

void ZMLatchable::finishTouch() {
    if (std::exchange(touchId_, {}))
        core().engine.input().releaseFocus(*this);
    dragJoint_.reset();
}

void ZMLatchable::deleteJoints() {
    finishTouch();
    latchJoint_.reset();
}

void ZMLatchable::onStart() {
    setLatchControlsActive(false);
    // Left true by a travel that never had its last check, this would make `touch` refuse every
    // event.
    travelling_ = false;
    whileAlive(onTouch([this](const TouchEvent& event) { return touch(event); }));
    if (body_)
        whileAlive(body_->onCollision.connect([this](const CollisionEvent& event) { collision(event); }));
    ZMGameObject::onStart();
}

void ZMLatchable::onStop() {
    ZMGameObject::onStop();
    setLatchControlsActive(false);
}

void ZMLatchable::finalize() {
    gameObject_stop();
    Group::finalize();
}

bool ZMLatchable::touch(const TouchEvent& event) {
    if (!active_ || travelling_)
        return false;
    call(config_.onTouch, event);
    // Asked again because `onTouch` may have switched the controls off.
    if (!active_)
        return false;

    const Vec2 point = parent() ? parent()->contentToLocal(event.position) : event.position;
    if (event.phase == TouchEvent::Phase::Began) {
        // Has to precede the new id, which it would clear. A second finger thus takes the object
        // over from the first.
        deleteJoints();
        touchId_ = event.id;
        grip_ = point - position();
        core().engine.input().setFocus(*this, event.id);
        pull(dragJoint_, point, point);
    } else if (event.id == touchId_ && !event.isOver()) {
        // Without a joint the grip keeps the finger's place: held at (110, 105) from position
        // (100, 100), the grip is (10, 5), and a finger at (150, 105) gives (140, 100).
        dragJoint_ ? dragJoint_->setTarget(point) : setPosition(point - grip_);
    } else if (event.id == touchId_) {
        // Must come before `latchTo`, which does nothing while a touch id is set.
        finishTouch();
        if (const auto latch = getPreferredLatch())
            latchTo(*latch);
    }
    return true;
}

void ZMLatchable::collision(const CollisionEvent& event) {
    if (!active_)
        return;
    call(config_.onCollision, event);
    const Latch latch(event.other);
    if (!latch.target())
        return;
    const bool began = event.phase == CollisionEvent::Phase::Began;
    // An end is counted whatever the type, so a target whose `latchType` changed during the
    // overlap doesn't stay listed.
    if (!began || accepts(latch))
        incrementLatchReferenceCount(latch, began ? 1 : -1);
    call(began ? config_.onHoverLatch : config_.onUnhoverLatch, event.other);
}

void ZMLatchable::pull(std::optional<TouchJoint>& joint, Vec2 from, Vec2 to) {
    if (body_)
        joint.emplace(*body_, from, config_.joint).setTarget(to);
    else
        setPosition(position() + to - from);
}

bool ZMLatchable::accepts(const Latch& latch) const {
    return latch.target() && config_.latchesTo.contains(latch.target()->latchType);
}

void ZMLatchable::scheduleTravelCheck(const Latch& latch, Milliseconds wait, int checks) {
    startTimer(kLatchTravel, wait, [this, latch, checks] { checkTravel(latch, checks + 1); });
}

void ZMLatchable::checkTravel(const Latch& given, int checks) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): `given` lives in a timer that ends below
    const Latch latch = given;
    const Vec2 velocity = body_ ? body_->linearVelocity() : Vec2{};
    if (!latch.position() || manhattan(velocity) < kRestSpeed || checks >= kMostChecks) {
        // Cleared before the callback, so that a `latchTo` made from `onDidLatch` can set it
        // again.
        travelling_ = false;
        call(config_.onDidLatch, latch);
        return;
    }
    const Vec2 way = *latch.position() - latchPoint();
    const auto mainAxis = std::abs(way.y) <= std::abs(way.x) ? &Vec2::x : &Vec2::y;
    const double speed = std::abs(velocity.*mainAxis);
    // Only the longer axis counts: with 90 units left at 300 a second, the next check comes after
    // 0.45 * 90 / 300 = 0.135 s. At crawling speed there is no wait, which also avoids dividing by
    // a speed near zero.
    scheduleTravelCheck(
        latch, Seconds(speed > kCrawlSpeed ? kCheckShare * std::abs(way.*mainAxis) / speed : 0), checks);
}

} // namespace mw::zm
