/*
 * Splits a value over equal segments and brings each to its share, directly or by tween. setValue
 * turns the value into a last segment and a fraction, sets the segments that the change does not
 * pass, and starts a run. From there advance shows one segment and hands over a continuation that
 * goes on to the next, until the last one calls the caller's callback. A continuation works only
 * while the runLife_ object it started with exists, so replacing that object ends the run. The
 * labelled variant counts a text along with the fill.
 */
#include "zmlibrary/controls/gauges/ZMLifeBar.h"

#include "base/NumberFormat.h"
#include "base/Text.h"
#include "engine/render/Textures.h"
#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/ZMStyle.h"
#include "zmlibrary/style/text/ZMText.h"

namespace mw::zm {
namespace {

constexpr Milliseconds kTimeWithoutSpeed = 200ms;
/// Stands in for 0, which would flatten a node beyond recovering a point in it.
constexpr double kLeastScale = 0.00001;
/// An axis grows only where the orientation is at least this far from 0.
constexpr double kLeastOrientation = 0.01;
/// The label counts this much faster than the fill moves.
constexpr double kLabelLead = 1.5;

/// The format of a label: `outer` with its two "%s" filled in.
std::string labelFormatOf(std::string outer, const std::string& valueFormat, const std::string& total) {
    // Each search starts behind the last piece, so a "%s" inside a piece is not filled in. The
    // defaults with a total of 40 give "%d/40", which is still a format for the value; that is why
    // a percent sign in the total is doubled.
    std::size_t at = 0;
    for (const std::string& piece : {valueFormat, text::replaced(total, "%", "%%")}) {
        at = outer.find("%s", at);
        if (at == std::string::npos)
            break;
        outer.replace(at, 2, piece);
        at += piece.size();
    }
    return outer;
}

} // namespace

ZMLifeBar::ZMLifeBar(const StyleServices& services, Params params, std::string_view standardMask)
    : TweenedGroup(services.tweens), params_(std::move(params)) {
    if (params_.backgroundImage)
        insert(services.style.newImage(*params_.backgroundImage));
    addFill(services, standardMask);
    if (params_.foregroundImage)
        insert(services.style.newImage(*params_.foregroundImage));
    setPosition(params_.x, params_.y);
    // Brings the segments to their first state. The labelled bar's own setValue needs a label,
    // which does not exist yet.
    ZMLifeBar::setValue(params_.initialValue);
}

void ZMLifeBar::setValue(double value, bool animated, Done onComplete) {
    // Named by class because the labelled bar's stop would also halt the label, whose counting has
    // just begun.
    ZMLifeBar::stop();
    const std::size_t top = std::max<std::size_t>(fillImages_.size(), 1) - 1;
    // Counted in segments: with three of 10 each, 25 gives 2.5, so segment 2 ends at 0.5, while 20
    // ends with segment 1 at 1. Anything above 30 stays at 3.
    const double filled = value > 0 && params_.barValue > 0
                              ? std::min(value / params_.barValue, static_cast<double>(top + 1))
                              : 0;
    // An exact multiple is the lower segment full, not the next one empty.
    const double below = std::max(std::ceil(filled) - 1, 0.0);
    const auto target = static_cast<std::size_t>(below);

    // The run starts at the bottom or the top whatever the old value was. Segments beyond its end
    // are set at once: emptied above the target on a rise, filled below it otherwise.
    const bool rises = std::exchange(value_, value) < value;
    if (rises)
        for (std::size_t segment = top; segment > target; --segment)
            show(segment, 0, false, [] {});
    else
        for (std::size_t segment = 0; segment < target; ++segment)
            show(segment, 1, false, [] {});
    advance({.segment = rises ? 0 : top,
             .lastSegment = target,
             .lastFraction = filled - below,
             .animated = animated,
             .onComplete = std::move(onComplete)});
}

void ZMLifeBar::stop() {
    // The old object dies here, and pending continuations find their weak pointer expired.
    runLife_ = std::make_shared<char>();
    TweenedGroup::stop();
}

Milliseconds ZMLifeBar::timeFor(double distance) const {
    return params_.speed == 0 ? kTimeWithoutSpeed : Milliseconds(distance / params_.speed);
}

void ZMLifeBar::addFill(const StyleServices& services, std::string_view standardMask) {
    fillGroup_ = add<Group>();
    fillGroup_->setPosition(params_.fillOffset);
    Size size;
    for (const ImageParams& fill : params_.fillImages) {
        Image& image = *fillImages_.emplace_back(fillGroup_->insert(services.style.newImage(fill)));
        image.setAnchor(params_.fillReferencePoint
                            ? convertReferencePointConstantsToAnchor(*params_.fillReferencePoint)
                            : params_.fillAnchor);
        image.scaleBy(params_.fillScale.x, params_.fillScale.y);
        // Measured after scaling. The last image decides the travel of all segments.
        size = image.boundsInParent().size();
    }
    const auto& [left, top, right, bottom] = params_.fillInset;
    // A fill 100 wide with orientation (1, 0) and insets of 5 left and 3 right goes from x = -95
    // to -3.
    travel_ = Travel::slidingIn(size, params_.orientation, {left, top}, {-right, -bottom});

    const std::string mask =
        params_.mask.value_or(params_.generalResourcesFolder + std::string(standardMask));
    if (mask.empty())
        return;
    fillGroup_->setMask(*services.engine.textures().loadMask(mask));
    fillGroup_->maskPlacement().scale = params_.maskScale;
}

void ZMLifeBar::advance(Run run) {
    const bool isLast = run.segment == run.lastSegment;
    const bool rises = run.segment < run.lastSegment;
    const auto next = [this, run, isLast, rises, life = std::weak_ptr(runLife_)]() mutable {
        // Checked before the bar is touched, since the bar may be gone, and runLife_ with it.
        if (life.expired())
            return;
        if (!isLast) {
            run.segment = rises ? run.segment + 1 : run.segment - 1;
            advance(std::move(run));
        } else if (run.onComplete) {
            run.onComplete();
        }
    };
    show(run.segment, isLast ? run.lastFraction : rises ? 1 : 0, run.animated, next);
}

void ZMLifeBar::show(std::size_t segment, double fraction, bool animated, Done done) {
    if (const Kind* kind = std::get_if<Kind>(&params_.animation))
        show(*kind, segment, fraction, animated, std::move(done));
    else
        std::get<Animator>(params_.animation)(*this, segment, fraction, animated, std::move(done));
}

void ZMLifeBar::show(Kind kind, std::size_t segment, double fraction, bool animated, Done done) {
    const bool isMask = kind == Kind::MoveMask || kind == Kind::ScaleMask;
    // The mask belongs to the group, so a change of the mask is a tween of the group.
    Node& part = isMask ? static_cast<Node&>(*fillGroup_) : fillImage(segment);
    MaskPlacement& mask = fillGroup_->maskPlacement();

    TweenParams change{.transition = params_.transition};
    const auto go = [&](Vec2 from, Vec2 to, auto& x, auto& y, const auto& set) {
        if (!animated)
            return set(to);
        // Timed from where the part is now, so a change begun halfway takes half as long, unless
        // the speed is 0.
        change.time = timeFor((to - from).length());
        x = to.x;
        y = to.y;
    };
    switch (kind) {
    case Kind::Move:
        go(part.position(), travel_.at(fraction), change.x, change.y, [&](Vec2 to) { part.setPosition(to); });
        break;
    case Kind::MoveMask:
        go(mask.position, travel_.at(fraction), change.maskX, change.maskY,
           [&](Vec2 to) { mask.position = to; });
        break;
    case Kind::ScaleFill:
        go({part.xScale(), part.yScale()}, scaleAt(params_.fillScale, fraction), change.xScale, change.yScale,
           [&](Vec2 to) { part.setScale(to.x, to.y); });
        break;
    case Kind::ScaleMask:
        go(mask.scale, scaleAt(params_.maskScale, fraction), change.maskScaleX, change.maskScaleY,
           [&](Vec2 to) { mask.scale = to; });
        break;
    case Kind::Rotate:
        change.rotation = std::lerp(params_.initialAngle, params_.finalAngle, fraction);
        change.time = timeFor(std::abs(*change.rotation - part.rotation()));
        if (!animated)
            part.setRotation(*change.rotation);
        break;
    }

    if (!animated)
        return done();
    change.onComplete = std::move(done);
    tween(part, std::move(change));
}

Vec2 ZMLifeBar::scaleAt(Vec2 fullScale, double fraction) const {
    const auto along = [&](double full, double orientation) {
        // Full scale (2, 1) with orientation (1, 0) gives (1, 1) at a fraction of 0.5 and
        // (0.00001, 1) at 0.
        const double scale = std::abs(orientation) >= kLeastOrientation ? full * fraction : full;
        return scale == 0 ? kLeastScale : scale;
    };
    return {along(fullScale.x, params_.orientation.x), along(fullScale.y, params_.orientation.y)};
}

ZMLabeledLifeBar::ZMLabeledLifeBar(const StyleServices& services, Params barParams, const Label& label)
    : ZMLifeBar(services, std::move(barParams), "mask_loading_bar.png") {
    const std::string total = text::formatNumber(label.totalLabelFormat, params().totalValue);
    label_ = insert(services.style.newUpdatableText(
        {.style = label.labelStyle,
         .x = label.labelOffset.x,
         .y = label.labelOffset.y,
         .anchorX = label.anchor.x,
         .anchorY = label.anchor.y,
         .referencePoint = label.labelReferencePoint},
        value(), labelFormatOf(label.labelFormat, label.valueLabelFormat, total)));
}

void ZMLabeledLifeBar::setValue(double target, bool animated, Done onComplete) {
    // Has to come first: value() still gives the old value here, which ZMLifeBar::setValue
    // replaces.
    label_->setValue(target, animated ? countingTime(target - value()) : 0ms);
    ZMLifeBar::setValue(target, animated, std::move(onComplete));
}

void ZMLabeledLifeBar::stop() {
    ZMLifeBar::stop();
    label_->stop();
}

void ZMLabeledLifeBar::pause() {
    ZMLifeBar::pause();
    label_->pause();
}

void ZMLabeledLifeBar::resume() {
    ZMLifeBar::resume();
    label_->resume();
}

Milliseconds ZMLabeledLifeBar::countingTime(double change) const {
    // A change of 20 with 10 to a segment is two segments. Over a travel of 100 that makes 200
    // units, or about 133 ms at speed 1, where a moving fill that starts empty takes 200 ms.
    const double segments = params().barValue == 0 ? 0 : std::abs(change / params().barValue);
    return timeFor(segments * travel().length() / kLabelLead);
}

} // namespace mw::zm
