/*
 * Turns touches, wheel notches and timed scrolls into one offset for the content, with the motion
 * of each direction kept in a ScrollAxis. The touch and wheel handlers feed the axes, and step
 * advances them on each FrameEvent and moves the content to match. A timed scroll sets the axes
 * itself, and step leaves them alone until it ends. While touchId_ is set the view has to hold the
 * input focus for that touch, or step lets go.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Shapes.h"
#include "engine/system/EventBus.h"

namespace mw {
namespace {

constexpr double kUnitsPerNotch = 48;

} // namespace

// The axes are built from options_, not from the moved-from parameter, so options_ has to stay
// declared before them.
ScrollView::ScrollView(Engine& engine, Options options)
    : engine_(engine), options_(std::move(options)), horizontal_(options_.friction, options_.isBounceEnabled),
      vertical_(horizontal_) {
    const auto window = add<Container>(options_.size);
    window->setMask(options_.mask);

    const auto background = window->add<Rect>(options_.size);
    background->setFillColor(options_.backgroundColor);
    background->setVisible(!options_.hideBackground);
    background->setHitTestable(true);

    const auto corner = window->add<Group>();
    // The window is centred on its origin, so this group moves the origin to the top left corner,
    // (-100, -50) for a view of 200 by 100. The bare offset can then serve as the position of
    // content_.
    corner->setPosition(Bounds::around({}, options_.size).topLeft());
    content_ = corner->add<Group>().get();
    place(options_.placement);

    onTouch([this](const TouchEvent& event) { return touch(event); }).detach();
    onWheel([this](const WheelEvent& event) { return wheel(event); }).detach();
    stepping_ = engine.events().listen<FrameEvent>([this](const FrameEvent&) { step(); });
}

void ScrollView::scrollToPosition(Scroll scroll) {
    scroll_.cancel();
    loseFocus();
    measureReach();

    TransitionParams params{.time = scroll.time,
                            .delay = scroll.delay,
                            .easing = easing::inOutQuad,
                            .onComplete = scroll.onComplete,
                            .onCancel = scroll.onComplete};
    for (const auto& [axis, target] : {std::pair{&horizontal_, scroll.x}, {&vertical_, scroll.y}}) {
        if (target)
            params.properties.push_back({.get = [axis = axis] { return axis->offset(); },
                                         .set =
                                             [this, axis = axis](double offset) {
                                                 axis->jumpTo(offset);
                                                 showOffset();
                                             },
                                         .to = axis->clamped(*target)});
    }
    scroll_ = engine_.transitions().to(*this, std::move(params));
}

// The control drops the touch before the view claims it, or both would follow the same finger.
void ScrollView::takeFocus(const TouchEvent& event) {
    if (auto* control = dynamic_cast<Control*>(event.target))
        control->loseFocus();
    grab(event);
}

void ScrollView::loseFocus() {
    touchId_.reset();
    engine_.input().releaseFocus(*this);
    // Release keeps the speed that the axes gathered from the finger, so the content coasts on
    // from here.
    horizontal_.release();
    vertical_.release();
}

void ScrollView::finalize() {
    stepping_.reset();
    Control::finalize();
}

bool ScrollView::touch(const TouchEvent& event) {
    if (event.phase == TouchEvent::Phase::Began && (!touchId_ || engine_.input().focus(touchId_) != this))
        grab(event);
    if (event.id != touchId_)
        return false;

    if (event.isOver()) {
        loseFocus();
    } else {
        const Vec2 way = contentToLocal(event.position) - contentToLocal(grabPoint_);
        horizontal_.drag(options_.horizontalScrollDisabled ? 0 : way.x);
        vertical_.drag(options_.verticalScrollDisabled ? 0 : way.y);
        showOffset();
    }
    if (options_.listener)
        options_.listener(event);
    return true;
}

bool ScrollView::wheel(const WheelEvent& event) {
    if (touchId_)
        return true;
    scroll_.cancel();
    measureReach();
    const Vec2 way = event.notches * -kUnitsPerNotch;
    if (!options_.verticalScrollDisabled)
        vertical_.nudge(way.y);
    // A view that scrolls only sideways takes the vertical wheel as well: notches of (0, 2) give a
    // way.y of -96, and the content glides up to 96 units left.
    if (!options_.horizontalScrollDisabled)
        horizontal_.nudge(options_.verticalScrollDisabled ? way.x + way.y : way.x);
    return true;
}

void ScrollView::grab(const TouchEvent& event) {
    scroll_.cancel();
    // The axes work out where they were grabbed from the overhang, so it has to be current before
    // they are.
    measureReach();
    touchId_ = event.id;
    grabPoint_ = event.position;
    engine_.input().setFocus(*this, event.id);
    horizontal_.grab();
    vertical_.grab();
}

void ScrollView::measureReach() {
    const bool measures =
        (!options_.scrollWidth && !options_.horizontalScrollDisabled) || !options_.scrollHeight;
    const Bounds box = measures ? content_->box().value_or(Bounds{}) : Bounds{};
    // Content 500 wide in a view of 200 has an overhang of 300, so it rests anywhere from 0 to
    // -300. Content narrower than the view gives a negative number, which setOverhang raises to 0.
    horizontal_.setOverhang(options_.scrollWidth.value_or(box.xMax) - options_.size.width);
    vertical_.setOverhang(options_.scrollHeight.value_or(box.yMax) - options_.size.height);
}

void ScrollView::step() {
    // Whoever takes the focus away also takes the end of the touch.
    if (touchId_ && engine_.input().focus(touchId_) != this)
        loseFocus();
    measureReach();
    if (scroll_.running())
        return;
    horizontal_.step();
    vertical_.step();
    showOffset();
}

void ScrollView::showOffset() {
    content_->setPosition(horizontal_.offset(), vertical_.offset());
}

} // namespace mw
