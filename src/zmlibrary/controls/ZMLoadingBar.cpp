/*
 * Shows a value as one or more fill images that slide or stretch behind an optional mask.
 * `setValue` turns the value into a share of the range, and `setPercent` hands that share to each
 * fill, either to `animate` or to a custom animator. The end states of a fill are worked out once,
 * in `fillOf`, so a later change just interpolates between them.
 */
#include "zmlibrary/controls/ZMLoadingBar.h"

#include "engine/render/Textures.h"
#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {

ZMLoadingBar::ZMLoadingBar(const CoreServices& core, const ZMStyle& style, Params params)
    : TweenedGroup(core.tweens), params_(std::move(params)) {
    if (params_.backgroundImage)
        insert(style.newImage(*params_.backgroundImage));

    // Two groups, so that `fillOffset` shifts the fills but not the mask, which sits on the outer
    // one. Insertion order puts the fills between background and foreground.
    const auto window = add<Group>();
    const auto fills = window->add<Group>();
    fills->setPosition(params_.fillOffset);
    for (const FillImage& fill : params_.fillImages)
        fills_.push_back(fillOf(fill, fills->insert(style.newImage(fill.image))));
    if (params_.mask) {
        window->setMask(*core.engine.textures().loadMask(*params_.mask));
        window->maskPlacement() = params_.maskProperties;
    }

    if (params_.foregroundImage)
        insert(style.newImage(*params_.foregroundImage));
    setPosition(params_.x.value_or(core.screen.centerX), params_.y.value_or(core.screen.screenTop));
    setValue(params_.initialValue);
}

// With a range of 20 to 120, a value of 70 gives (70 - 20) / 100 = 0.5. An empty range would
// divide by zero, so the bar then stands at 0.
void ZMLoadingBar::setValue(double value, bool animated, std::function<void()> onComplete) {
    const double range = params_.maxValue - params_.minValue;
    value_ = range == 0 ? 0 : value;
    if (range == 0)
        setPercent(0);
    else
        setPercent(std::abs((value - params_.minValue) / range), animated, std::move(onComplete));
}

void ZMLoadingBar::setPercent(double percent, bool animated, std::function<void()> onComplete) {
    percent_ = percent;
    // The counter is shared because `done` is copied for each fill: with three fills it goes from
    // 3 to 0, and the last to finish calls `onComplete`. A custom animator therefore has to call
    // `done` exactly once.
    const auto done = [awaited = std::make_shared<std::size_t>(fills_.size()),
                       onComplete = std::move(onComplete)] {
        if (--*awaited == 0 && onComplete)
            onComplete();
    };
    for (const Fill& fill : fills_) {
        if (const Kind* kind = std::get_if<Kind>(&fill.animation))
            animate(fill, *kind, animated, done);
        else
            std::get<Animator>(fill.animation)(*this, *fill.image, percent, animated, done);
    }
}

ZMLoadingBar::Fill ZMLoadingBar::fillOf(const FillImage& params, std::shared_ptr<Image> image) const {
    // Set before measuring, as the anchor shifts the bounds in the parent.
    image->setAnchor(params_.fillAnchor);
    const Size size = image->boundsInParent().size();
    const Insets inset = params.fillInset.value_or(params_.fillInset);
    const auto [minX, maxX, minY, maxY] = params.scale.value_or(params_.scale);
    const auto [across, down] = params_.orientation;
    // A fill's own speed multiplies the bar's: 2 and 0.5 give 1. For scaling, an orientation of
    // (1, 0) runs x from `minX` to `maxX`, and (-1, 0) from `maxX` to `minX`; the axis with 0 has
    // its maximum at both ends and stays still.
    return {.image = std::move(image),
            .speed = params.speed * params_.speed,
            .animation = params.animation.value_or(params_.animation),
            .position = Travel::slidingIn(size, params_.orientation, {-inset.left, -inset.top},
                                          {inset.right, inset.bottom}),
            .scale = {.empty = {across > 0 ? minX : maxX, down > 0 ? minY : maxY},
                      .full = {across < 0 ? minX : maxX, down < 0 ? minY : maxY}}};
}

void ZMLoadingBar::animate(const Fill& fill, Kind kind, bool animated, std::function<void()> done) {
    Image& image = *fill.image;
    const bool moves = kind == Kind::Move;
    const Vec2 target = (moves ? fill.position : fill.scale).at(percent_);
    // A speed of 0 means a jump, and keeps the division below from a zero divisor.
    if (!animated || fill.speed == 0) {
        moves ? image.setPosition(target) : image.setScale(target.x, target.y);
        done();
        return;
    }

    // Scaling is measured as the change in drawn size, so both kinds share one unit of speed. An
    // image 200 wide going from scale 0.25 to 0.75 covers 100 units, which at speed 0.5 takes 200
    // ms.
    const Vec2 way = moves ? target - image.position()
                           : Vec2{image.width() * (target.x - image.xScale()),
                                  image.height() * (target.y - image.yScale())};
    TweenParams change{.time = Milliseconds(way.length() / fill.speed),
                       .transition = params_.transition,
                       .onComplete = std::move(done)};
    (moves ? change.x : change.xScale) = target.x;
    (moves ? change.y : change.yScale) = target.y;
    tween(image, std::move(change));
}

} // namespace mw::zm
