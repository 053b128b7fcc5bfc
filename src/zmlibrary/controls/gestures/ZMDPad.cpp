/*
 * Turns the touches on a rectangle into press, move and release events for four buttons.
 * `onButtonTouch` compares the button a finger holds with the one beneath it, changes the holds
 * through `pressButton` and `releaseButton`, and sends the events itself. `holds_` is the state
 * they share with the timers: a change to it restarts the hold delay, after which the refresh
 * timer repeats the press of the newest hold.
 */
#include "zmlibrary/controls/gestures/ZMDPad.h"

#include "engine/input/Input.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

constexpr Vec2 kPlaceFromCenter{-160, 75};
constexpr std::string_view kHoldDelayTimer = "holdDelayTimerID";
constexpr std::string_view kHoldRefreshTimer = "holdRefreshTimerID";

// A template because the parameters of the pad and of a button have no common base, just the same
// three anchor fields.
template <class Params>
void anchorBy(Group& group, const Params& params) {
    group.setAnchorChildren(true);
    group.setAnchor(params.referencePoint ? convertReferencePointConstantsToAnchor(*params.referencePoint)
                                          : Vec2{params.anchorX, params.anchorY});
}

} // namespace

DPadButton::DPadButton(const StyleServices& services, const Params& params, std::string_view direction)
    : id_(params.id.value_or(std::string(direction))) {
    if (!params.imageSheet)
        throw Error("ERROR : ZMDPad : new - no image sheet for " + std::string(direction));
    defaultImage_ = insert(services.style.newImage({params.defaultImageName, params.imageSheet}));
    overImage_ = insert(services.style.newImage({params.overImageName, params.imageSheet}));
    anchorBy(*this, params);
    setPosition(params.xButtonOffset, params.yButtonOffset);
    // Sets both alphas, so that the over image starts out hidden.
    setPressed(false);
}

void DPadButton::setPressed(bool pressed) {
    pressed_ = pressed;
    defaultImage_->setAlpha(pressed ? 0 : 1);
    overImage_->setAlpha(pressed ? 1 : 0);
}

ZMDPad::ZMDPad(const StyleServices& services, const Params& params)
    : ZMTimer(services.timers), services_(services), holdDelayTime_(params.holdDelayTime),
      holdRefreshTime_(params.holdRefreshTime) {
    const Buttons& looks = params.buttons;
    if (looks.center)
        insert(services.style.newImage(*looks.center));
    // Must keep the order of `Direction`, whose values `button` uses as indexes.
    buttons_ = {
        add<DPadButton>(services, looks.left, kDPadLeft), add<DPadButton>(services, looks.up, kDPadUp),
        add<DPadButton>(services, looks.right, kDPadRight), add<DPadButton>(services, looks.down, kDPadDown)};

    const Vec2 place = services.screen.center() + kPlaceFromCenter;
    anchorBy(*this, params);
    setPosition(params.x.value_or(place.x), params.y.value_or(place.y));

    // Measured once the images are in. A group of 100 by 100 with a padding of 10 gets an area of
    // 120 by 120, which is unseen but still hit.
    const auto touchArea = add<Rect>(Size{width() + 2 * params.padding, height() + 2 * params.padding});
    touchArea->setVisible(false);
    touchArea->setHitTestable(true);
    onTouch([this](const TouchEvent& event) { return onButtonTouch(event); }).detach();
}

// The holds go first, so that the pad leaves neither a focus nor a running hold timer behind.
void ZMDPad::finalize() {
    releaseAllButtons();
    Group::finalize();
}

DPadButton* ZMDPad::buttonAt(Vec2 point) const {
    // The sides are compared with `local` taken from the middle of the pad.
    const Vec2 local = contentToLocal(point);
    const Size area = size();
    if (!Bounds::around({}, area).contains(local))
        return nullptr;
    // Stretched into a square, in which the diagonals are where both are as long.
    const double across = local.x * area.height;
    // Each coordinate is multiplied by the other side's length. In an area of 200 by 100, the
    // point (40, -30) gives 4000 across and -6000 down, hence Up, although it lies further
    // sideways than upwards. The very middle gives Up too, as 0 >= 0.
    const double down = local.y * area.width;
    if (-down >= std::abs(across))
        return &button(Direction::Up);
    if (across >= std::abs(down))
        return &button(Direction::Right);
    return &button(down >= std::abs(across) ? Direction::Down : Direction::Left);
}

bool ZMDPad::onButtonTouch(const TouchEvent& event) {
    using enum DPadEvent::Phase;
    // Looked up before anything changes, because releasing erases the hold that this search finds.
    DPadButton* const held = heldBy(event.id);
    DPadButton* const under = buttonAt(event.position);
    if (event.isOver()) {
        releaseButton(event.id);
        if (held)
            send(Released, *held, *this);
    } else if (under && under == held) {
        // A finger that slides off the pad, or onto a button held by another finger, matches none
        // of these branches and keeps its old button without an event.
        send(Moved, *held, *this);
    } else if (under && !under->pressed()) {
        if (held)
            send(Released, *held, *this);
        // A listener may have removed the pad on hearing of the release; a press now would take
        // the focus and start a timer for a removed pad.
        if (isRemoved())
            return true;
        // This also drops the finger's former hold. The state is changed before the event goes
        // out, so listeners find the button pressed.
        pressButton(*under, event.id);
        send(Pressed, *under, *this);
    }
    return held || under;
}

DPadButton* ZMDPad::heldBy(int touchId) const {
    for (const Hold& hold : holds_)
        if (hold.touchId == touchId)
            return hold.button;
    return nullptr;
}

void ZMDPad::pressButton(DPadButton& button, int touchId) {
    if (button.pressed())
        return;
    // Keeps a finger to one hold. It comes after the check above, so a finger refused a button
    // that is taken does not lose the one it has.
    releaseButton(touchId);
    button.setPressed(true);
    services_.engine.input().setFocus(*this, touchId);
    holds_.push_back({touchId, &button});
    resetHoldDelay();
}

void ZMDPad::releaseButton(int touchId) {
    DPadButton* const held = heldBy(touchId);
    if (!held)
        return;
    held->setPressed(false);
    // Another node may have taken the focus of this touch since, and that one must be left alone.
    if (Input& input = services_.engine.input(); input.focus(touchId) == this)
        input.clearFocus(touchId);
    std::erase_if(holds_, [touchId](const Hold& hold) { return hold.touchId == touchId; });
    resetHoldDelay();
}

void ZMDPad::releaseAllButtons() {
    // Ends because each call erases the hold whose id it was given.
    while (!holds_.empty())
        releaseButton(holds_.back().touchId);
    resetHoldDelay();
}

void ZMDPad::refresh() {
    // The last hold is the latest press. With left and then up held, up repeats; once up is
    // lifted, left repeats after a new delay.
    if (holds_.empty())
        stopHoldRefresh();
    else
        send(DPadEvent::Phase::Pressed, *holds_.back().button, *holds_.back().button);
}

void ZMDPad::startHoldDelay() {
    // Without a delay time a press leads to no repeat at all, even if a refresh time is set.
    if (holdDelayTime_)
        startTimer(kHoldDelayTimer, *holdDelayTime_, [this] { startHoldRefresh(); });
}

void ZMDPad::stopHoldDelay() {
    stopTimer(kHoldDelayTimer);
}

void ZMDPad::resetHoldDelay() {
    stopHoldDelay();
    stopHoldRefresh();
    if (!holds_.empty())
        startHoldDelay();
}

void ZMDPad::startHoldRefresh() {
    if (holdRefreshTime_)
        startTimer(
            kHoldRefreshTimer, *holdRefreshTime_, [this] { refresh(); }, kRepeatForever);
}

void ZMDPad::stopHoldRefresh() {
    stopTimer(kHoldRefreshTimer);
}

void ZMDPad::send(DPadEvent::Phase phase, const DPadButton& button, Node& target) {
    services_.engine.events().dispatch(DPadEvent{phase, &target, button.id()});
}

} // namespace mw::zm
