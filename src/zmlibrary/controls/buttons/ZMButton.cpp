/*
 * Follows one finger through an invisible rectangle and turns its events into looks and actions.
 * Each event enters through the touch listener, which starts, moves or finishes the touch and then
 * reports to onEvent. The finger's id, its inside state and the back key lock exist only while a
 * touch lasts; finishing it or finalizing the rectangle clears them.
 */
#include "zmlibrary/controls/buttons/ZMButton.h"

#include "engine/input/Input.h"
#include "engine/scene/Group.h"
#include "engine/scene/Shapes.h"
#include "zmlibrary/stage/StageServices.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"

namespace mw::zm {
namespace {

constexpr int kNoIdentity = 0;
constexpr Color kDebugColor{0.7, 0, 0, 0.6};

} // namespace

ZMButton::ZMButton(const StageServices& services, Group& group, ButtonBehaviour& behaviour, Size size)
    : services_(services), group_(group), behaviour_(behaviour), size_(size) {
    setupInteraction();
    setActive(true);
}

Node& ZMButton::touchArea() const {
    return *touchArea_;
}

void ZMButton::setTouchAreaPosition(Vec2 position) {
    touchArea_->setPosition(position);
}

void ZMButton::setupInteraction() {
    if (touchArea_)
        touchArea_->removeSelf();
    touchArea_ = group_.add<Rect>(size_);
    touchArea_->setFillColor(kDebugColor);
    // Hides the freshly coloured rectangle and stops touches; the constructor activates it
    // afterwards.
    setActive(false);
    touches_ = touchArea_->onTouch([this](const TouchEvent& event) { return touch(event); });
    removal_ = touchArea_->onFinalize([this] { becomeIdle(); });
}

void ZMButton::setDebug(bool debug) {
    debug_ = debug;
    setActive(isActive());
}

void ZMButton::setActive(bool active) {
    touchArea_->setHitTestable(active);
    touchArea_->setVisible(active && debug_);
}

bool ZMButton::isActive() const {
    return touchArea_->isHitTestable();
}

bool ZMButton::isInBounds(Vec2 point) const {
    // The touch area's position is in the group's coordinates, so the stage point is converted
    // first. A size of 100 by 40 at the origin spans -50 to 50 and -20 to 20.
    return Bounds::around(touchArea_->position(), size_).contains(group_.contentToLocal(point));
}

void ZMButton::cancelTouch(const TouchEvent& event) {
    touchArea_->dispatch(event.withPhase(TouchEvent::Phase::Cancelled));
}

bool ZMButton::touch(const TouchEvent& event) {
    const auto isOurs = [&] { return event.id == kNoIdentity || event.id == touchID_; };
    if (touchID_ && !isOurs())
        return false;
    // An action may remove the button, and this object is a member of the group, so the group is
    // held until the call returns.
    const auto keepAlive = group_.weak_from_this().lock();

    // Without a finger being followed, only an event with id 0 gets through; the end of a
    // stranger's touch stays unclaimed.
    if (event.isOver())
        return isOurs() && finish(event);
    if (event.phase == TouchEvent::Phase::Began) {
        begin(event);
        return report(event);
    }
    // A finger that slid on gets a made-up beginning through the same listener, so it is pressed
    // and reported before its move is handled.
    if (!touchID_)
        touchArea_->dispatch(event.withPhase(TouchEvent::Phase::Began));
    // The press may have cancelled the touch or removed the button.
    if (!touchID_)
        return false;
    move(event);
    return report(event);
}

void ZMButton::begin(const TouchEvent& event) {
    touchID_ = event.id;
    services_.engine.input().setFocus(*touchArea_, event.id == kNoIdentity ? std::nullopt : touchID_);
    if (!backKeyLock_) {
        backKeyLock_ = std::make_shared<bool>();
        services_.backKey.lock(std::weak_ptr(backKeyLock_));
    }
    touchIsInBounds_ = isInBounds(event.position);
    if (*touchIsInBounds_) {
        show(&ButtonBehaviour::pressing);
        behaviour_.actions().onPress(event);
    }
}

void ZMButton::move(const TouchEvent& event) {
    const bool inside = isInBounds(event.position);
    // Stores the new state and compares the old: no change is a drag, a change is a crossing.
    if (std::exchange(touchIsInBounds_, inside) == inside) {
        behaviour_.actions().onDrag(event);
    } else if (inside) {
        show(&ButtonBehaviour::pressing);
        behaviour_.actions().onCrossToInBounds(event);
    } else {
        show(&ButtonBehaviour::releasing);
        behaviour_.actions().onCrossToOutBounds(event);
    }
}

bool ZMButton::finish(const TouchEvent& event) {
    services_.engine.input().releaseFocus(*touchArea_);
    touchID_.reset();
    // Held here, so that an action that throws cannot leave the back key locked.
    const auto backKeyLock = std::move(backKeyLock_);

    const ButtonActions& actions = behaviour_.actions();
    if (event.phase == TouchEvent::Phase::Cancelled)
        actions.onCancel(event);
    else if (touchIsInBounds_ == true)
        actions.onReleaseInBounds(event);
    else
        actions.onReleaseOutBounds(event);
    // A finger that left has already had this look from the move. If an action removed the button,
    // the state is cleared and no look follows.
    if (touchIsInBounds_ == true)
        show(&ButtonBehaviour::releasing);

    // Reported before the state is cleared, so that onEvent can still read it.
    const bool claimed = report(event);
    becomeIdle();
    return claimed;
}

bool ZMButton::report(const TouchEvent& event) {
    // Copied, so that the function outlives a change of the actions during its own call.
    const auto onEvent = behaviour_.actions().onEvent;
    return !onEvent || onEvent(event);
}

void ZMButton::show(void (ButtonBehaviour::*look)()) {
    if (!group_.isRemoved())
        (behaviour_.*look)();
}

void ZMButton::becomeIdle() {
    touchID_.reset();
    touchIsInBounds_.reset();
    backKeyLock_.reset();
}

} // namespace mw::zm
