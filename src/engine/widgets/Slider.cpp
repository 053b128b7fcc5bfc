/*
 * Builds a slider from sheet pieces laid out around its centre and keeps the handle and the fill
 * in step with one value. A touch claims the input focus, and its place on the track goes through
 * setValue before the listener hears of it. The end of a touch leaves the value as it was.
 */
#include "engine/widgets/Slider.h"

#include "engine/input/Input.h"
#include "engine/scene/Shapes.h"

namespace mw {
namespace {

/// A thin track is still easy to hit.
constexpr double kLeastTouchHeight = 32;

} // namespace

Slider::Slider(Input& input, Options options) : input_(input), options_(std::move(options)) {
    const Size end = options_.frameSize;
    const Size middle{options_.width - 2 * end.width, end.height};
    const auto piece = [this](std::size_t frame, std::optional<Size> size, double x) {
        const auto image = add<Image>(options_.sheet, frame, size);
        image->setX(x);
        return image.get();
    };
    // With a width of 200 and ends 10 wide, the middle is 180 wide and the ends are centred at -95
    // and 95.
    piece(options_.leftFrame, end, -(middle.width + end.width) / 2);
    piece(options_.middleFrame, middle, 0);
    piece(options_.rightFrame, end, (middle.width + end.width) / 2);
    fill_ = piece(options_.fillFrame, middle, -middle.width / 2);
    fill_->setAnchor(0, 0.5);
    handle_ = piece(options_.handleFrame, options_.handleSize, 0);

    const auto touchArea = add<Rect>(Size{options_.width, std::max(handle_->height(), kLeastTouchHeight)});
    touchArea->setVisible(false);
    touchArea->setHitTestable(true);

    setValue(options_.value);
    place(options_.placement);
    onTouch([this](const TouchEvent& event) { return touch(event); }).detach();
}

void Slider::setValue(double value) {
    options_.value = std::clamp(value, 0.0, kMaxValue);
    handle_->setX((options_.value / kMaxValue - 0.5) * options_.width);
    // The fill starts at the left edge of the middle piece, -90 for a middle of 180, and is capped
    // at its right edge. On a track of 200 a value of 50 fills 90 units and 100 fills 180; at 0
    // the handle stands at -100, which gives -10, and the fill is hidden.
    const double filled = std::min(handle_->x(), -fill_->x()) - fill_->x();
    fill_->setVisible(filled > 0);
    if (filled > 0)
        fill_->setWidth(filled);
}

void Slider::loseFocus() {
    touchId_.reset();
    input_.releaseFocus(*this);
}

std::optional<Bounds> Slider::measure(const Transform& transform) const {
    return transform.apply(Bounds::around({}, {options_.width, options_.frameSize.height}));
}

bool Slider::touch(const TouchEvent& event) {
    if (event.phase == TouchEvent::Phase::Began) {
        loseFocus();
        touchId_ = event.id;
        input_.setFocus(*this, event.id);
    }
    if (event.id != touchId_)
        return false;

    if (event.isOver())
        loseFocus();
    else
        setValue((contentToLocal(event.position).x / options_.width + 0.5) * kMaxValue);
    if (options_.listener)
        options_.listener({event.phase, value()});
    return true;
}

} // namespace mw
